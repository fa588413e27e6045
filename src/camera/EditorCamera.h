#pragma once
// EditorCamera: the level editor's camera. The editor pans it by dragging the background and
// turns screen points into world points through it. It zooms itself: the mouse wheel about the
// pointer (not over a widget) and a pinch of two scene fingers about their midpoint, which also
// pans with them; the orthographic size stays within kMinSize..kMaxSize.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/render/Camera.h"

class ZoomGesture;

class EditorCamera : public engine::Component {
public:
    static constexpr float kMinSize = 5.0f;
    static constexpr float kMaxSize = 20.0f;
    // Size factor of one wheel notch towards the plane.
    static constexpr float kWheelStep = 0.9f;

    static EditorCamera* instance() { return instance_.get(); }

    engine::Ref<engine::Camera> camera;

    // Scales the orthographic size by `factor` (clamped) keeping the world point under the
    // screen point `about` where it is.
    void ZoomAbout(const engine::Vector3& about, float factor);
    void OnZoom(const ZoomGesture& zoom);
    // While the returned token lives, two fingers do not pinch (one of them holds a node).
    std::shared_ptr<const void> HoldPinch();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Ref<EditorCamera> instance_;
    engine::ScopedConnection zoom_;
    std::vector<std::weak_ptr<const void>> pinchHolds_;
};
