#pragma once
// CanvasAdjuster: on the user-interface canvas, chooses what the 1080 x 1920 reference keeps:
// the full width on screens narrower than 9:16 (tall phones), the full height otherwise. It
// looks again whenever the screen's shape changes (a resized window, a turned device), so a
// canvas that lives for the whole run (the windows') keeps the same scale as a scene's HUD.
#include "engine/Component.h"

class CanvasAdjuster : public engine::Component {
public:
    static constexpr float kFullHdRatio = 0.5625f;
    float ratio = 0.0f;
    float fullHDRatio = kFullHdRatio;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Adjust();
};
