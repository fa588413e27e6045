#pragma once
// CanvasAdjuster: on the user-interface canvas, chooses what the 1080 x 1920 reference keeps:
// the full width on screens narrower than 9:16 (tall phones), the full height otherwise.
#include "engine/Component.h"

class CanvasAdjuster : public engine::Component {
public:
    static constexpr float kFullHdRatio = 0.5625f;
    float ratio = 0.0f;
    float fullHDRatio = kFullHdRatio;

protected:
    void OnEnable() override;
};
