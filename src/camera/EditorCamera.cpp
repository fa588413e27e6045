/*
 * Turns wheel and two-finger input into camera moves and size changes. Both inputs end in
 * ZoomAbout, the wheel from Update and the pinch through the TouchManager subscription that
 * OnEnable opens and OnDisable drops. Holds from HoldPinch silence the pinch but not the wheel.
 */
#include "camera/EditorCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/platform/InputState.h"
#include "engine/render/Screen.h"
#include "input/TouchManager.h"
#include "input/ZoomGesture.h"

TIBERON_COMPONENT(EditorCamera);

using engine::Vector3;

engine::Ref<EditorCamera> EditorCamera::instance_;

void EditorCamera::Awake() {
    instance_ = this;
    camera = gameObject()->GetComponent<engine::Camera>();
}

void EditorCamera::OnEnable() { zoom_ = TouchManager::OnZoom.Add([this](const ZoomGesture& z) { OnZoom(z); }); }

void EditorCamera::OnDisable() { zoom_.Disconnect(); }

void EditorCamera::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void EditorCamera::ZoomAbout(const Vector3& about, float factor) {
    engine::Camera* cam = camera.get();
    // Written as !(factor > 0) so that NaN is refused along with zero and negatives.
    if (!cam || !(factor > 0.0f) || !std::isfinite(factor)) return;
    const Vector3 screen(about.x, about.y, 0.0f);
    const Vector3 before = cam->ScreenToWorldPoint(screen);
    cam->SetOrthographicSize(std::clamp(cam->orthographicSize() * factor, kMinSize, kMaxSize));
    const Vector3 after = cam->ScreenToWorldPoint(screen);
    const Vector3 at = gameObject()->position();
    // Moves the camera by the drift of the point; when the clamp leaves the size unchanged, the
    // drift is zero.
    gameObject()->SetPosition(Vector3(at.x + before.x - after.x, at.y + before.y - after.y, at.z));
}

std::shared_ptr<const void> EditorCamera::HoldPinch() {
    auto token = std::make_shared<int>(0);
    // Kept as a weak pointer: the caller's copies alone keep the hold alive, and OnZoom sweeps out
    // expired ones.
    pinchHolds_.push_back(token);
    return token;
}

void EditorCamera::OnZoom(const ZoomGesture& zoom) {
    engine::Camera* cam = camera.get();
    std::erase_if(pinchHolds_, [](const auto& w) { return w.expired(); });
    if (!cam || !pinchHolds_.empty()) return;
    // The plane follows the fingers' midpoint ...
    const float unitsPerPixel = 2.0f * cam->orthographicSize() / static_cast<float>(std::max(1, engine::Screen::Current().height()));
    const Vector3 at = gameObject()->position();
    gameObject()->SetPosition(Vector3(at.x - zoom.panDelta.x * unitsPerPixel, at.y - zoom.panDelta.y * unitsPerPixel, at.z));
    // ... and spreading them brings it nearer.
    const float now = Vector3::Distance(zoom.touches[0].position, zoom.touches[1].position);
    // Fingers 100 pixels apart that spread to 200 give 100 / 200 = 0.5, halving the size before
    // the clamp.
    const float before = now - zoom.zoomDelta;
    if (now > 1.0f && before > 1.0f) ZoomAbout(zoom.center, before / now);
}

void EditorCamera::Update() {
    const engine::InputState& input = engine::InputState::Current();
    const float wheel = input.mouseScrollDelta();
    if (wheel == 0.0f || TouchManager::IsPointerOverUIObject(input.mousePosition())) return;
    // Two notches at 0.9 give 0.81, so size 10 becomes 8.1; a negative wheel enlarges it.
    ZoomAbout(input.mousePosition(), std::pow(kWheelStep, wheel));
}
