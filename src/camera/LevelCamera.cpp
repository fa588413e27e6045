#include "camera/LevelCamera.h"

#include "camera/Background.h"
#include "camera/CameraFraming.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/render/Screen.h"

TIBERON_COMPONENT(LevelCamera);

engine::Ref<LevelCamera> LevelCamera::instance_;

void LevelCamera::Awake() { instance_ = this; }

void LevelCamera::OnEnable() {
    if (!camera.get()) camera = gameObject()->GetComponent<engine::Camera>();
}

void LevelCamera::OnDestroy() {
    engine::Tweens::Kill(gameObject());
    if (instance_.get() == this) instance_ = nullptr;
}

void LevelCamera::UpdateBackground() {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    if (Background* bg = Background::instance()) bg->SetCameraOrthoSize(cam->orthographicSize(), cam->gameObject()->position());
}

void LevelCamera::SetBanner(bool shown, float height) {
    bannerShown_ = shown;
    bannerHeight_ = height;
    if (hasBounds_) AdjustToBounds(bounds_, false);
}

void LevelCamera::AdjustToBounds(const engine::Rect& bounds, bool animate) {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    bounds_ = bounds;
    hasBounds_ = true;
    const engine::Screen& screen = engine::Screen::Current();
    auto view = CameraFraming::FrameLevel(bounds, screen.width(), screen.height(), screen.safeArea(),
                                          bannerShown_ ? bannerHeight_ : 0.0f);
    engine::GameObject* go = cam->gameObject();
    engine::Vector3 target{view.position.x, view.position.y, go->position().z};
    engine::Tweens::Kill(go);
    if (!animate) {
        go->SetPosition(target);
        cam->SetOrthographicSize(view.orthographicSize);
        UpdateBackground();
        return;
    }
    engine::Tweens::Move(go, target, kGlideSeconds).SetEase(engine::Ease::InOutQuad).SetUnscaled();
    engine::Ref<engine::Camera> ref = cam;
    engine::Tweens::FloatFrom(
        go->lifeToken(), [ref] { return ref ? ref->orthographicSize() : 0.0f; }, view.orthographicSize, kGlideSeconds,
        [this, ref](float s) {
            if (!ref) return;
            ref->SetOrthographicSize(s);
            UpdateBackground();
        })
        .SetEase(engine::Ease::InOutQuad)
        .SetUnscaled();
}
