#pragma once
// LevelCamera: frames a whole routine of a level in the part of the screen the interface
// leaves free (see CameraFraming::FrameLevel), jumping at the start and gliding for a second
// (in-out-quad, real time, so it also moves while the game is paused) when the hero enters
// another routine. Whoever runs the play names the bounds to frame; showing or hiding the
// banner re-frames the current bounds at once. The background follows every change.
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"

class LevelCamera : public engine::Component {
public:
    static constexpr float kGlideSeconds = 1.0f;

    static LevelCamera* instance() { return instance_.get(); }

    engine::Ref<engine::Camera> camera;

    // Frames a box of world units; animate glides, otherwise it jumps.
    void AdjustToBounds(const engine::Rect& bounds, bool animate);
    // The banner's state (height in canvas units); re-frames without a glide.
    void SetBanner(bool shown, float height);
    bool hasBounds() const { return hasBounds_; }
    const engine::Rect& currentBounds() const { return bounds_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateBackground();

    static engine::Ref<LevelCamera> instance_;
    engine::Rect bounds_;
    bool hasBounds_ = false;
    bool bannerShown_ = false;
    float bannerHeight_ = 0.0f;
};
