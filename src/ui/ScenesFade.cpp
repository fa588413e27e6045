/*
 * Drives the cover from two factors: `alphaFactor_` is the opacity of both images, and
 * `colorFactor_` the brightness of the start picture. Tweens change a factor, and Apply writes
 * both to the images. Show and Hide share `tween_`, and `shown_` makes a repeated call do nothing,
 * so its events do not fire again.
 */
#include "ui/ScenesFade.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"

TIBERON_COMPONENT(ScenesFade);

void ScenesFade::LoadFields(const engine::TemplateFields& f) {
    if (auto* i = f.Get<engine::Image>("back")) back = i;
    if (auto* i = f.Get<engine::Image>("image")) image = i;
}

void ScenesFade::Awake() {
    if (auto* i = image.get()) i->gameObject()->SetActive(false);
}

void ScenesFade::Apply() {
    if (auto* b = back.get()) b->color = engine::Color(0.0f, 0.0f, 0.0f, alphaFactor_);
    if (auto* i = image.get()) i->color = engine::Color(colorFactor_, colorFactor_, colorFactor_, alphaFactor_);
}

void ScenesFade::SetActive(bool active) {
    if (auto* b = back.get()) b->gameObject()->SetActive(active);
    if (auto* i = image.get()) i->gameObject()->SetActive(active);
}

// The tween keeps a pointer to the factor, so it must be a member of this component, whose life
// token the tween is given.
engine::TweenHandle ScenesFade::TweenFactor(float& factor, float to, float duration, engine::Ease ease) {
    float* f = &factor;
    return engine::Tweens::FloatFrom(lifeToken(), [f] { return *f; }, to, duration,
                                     [this, f](float v) {
                                         *f = v;
                                         Apply();
                                     })
        .SetEase(ease)
        .SetUnscaled();
}

void ScenesFade::Show(bool first) {
    if (shown_) return;
    shown_ = true;
    tween_.Kill();
    SetActive(true);
    Apply();
    OnShowStart.Invoke();
    // Both show events fire inside this call, so listeners of OnShowComplete run before Show
    // returns.
    if (first) {
        alphaFactor_ = 1.0f;
        Apply();
        OnShowComplete.Invoke();
        return;
    }
    tween_ = TweenFactor(alphaFactor_, 1.0f, kShowDuration, engine::Ease::OutCubic).OnComplete([this] { OnShowComplete.Invoke(); });
}

void ScenesFade::Hide() {
    if (!shown_) return;
    shown_ = false;
    tween_.Kill();
    OnHideStart.Invoke();
    // Starts at 1 and is never raised again, so the first full Hide takes 0.4 + 0.4 s and later
    // ones only the 0.4 s fade.
    if (colorFactor_ > 0.0f) {
        tween_ = TweenFactor(colorFactor_, 0.0f, kHideDuration, engine::Ease::InCubic).OnComplete([this] {
                         colorFactor_ = 0.0f;
                         FadeOut();
                     });
        return;
    }
    FadeOut();
}

void ScenesFade::FadeOut() {
    tween_ = TweenFactor(alphaFactor_, 0.0f, kHideDuration, engine::Ease::InCubic).OnComplete([this] {
                     SetActive(false);
                     OnHideComplete.Invoke();
                 });
}
