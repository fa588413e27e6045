/*
 * Animates a window made of a backdrop and a panel by tweening their alpha and the panel's scale.
 * Awake puts both in the hidden state, and ShowWindow and HideWindow each stop the running tweens
 * before starting their own. The end of the panel's fade reports completion; without a panel, or
 * when immediate, the end values are set directly and completion follows in the same call.
 */
#include "ui/CenterWindow.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"

TIBERON_COMPONENT(CenterWindow);

namespace {

// The getter supplies the group's present alpha as the start, so a hide that interrupts a show at
// 0.6 fades from 0.6 and does not jump to 1 first.
engine::TweenHandle FadeGroup(engine::AlphaGroup* g, float to, float duration) {
    return engine::Tweens::FloatFrom(g->lifeToken(), [g] { return g->alpha; }, to, duration,
                                     [g](float a) { g->SetAlpha(a); })
        .SetEase(engine::Ease::OutCubic)
        .SetUnscaled();
}

}  // namespace

void CenterWindow::LoadFields(const engine::TemplateFields& f) {
    Window::LoadFields(f);
    if (auto* g = f.Get<engine::AlphaGroup>("background")) background = g;
    if (auto* g = f.Get<engine::AlphaGroup>("container")) container = g;
    showDuration = f.Float("showDuration", showDuration);
    hideDuration = f.Float("hideDuration", hideDuration);
    minScale = f.Float("minScale", minScale);
}

void CenterWindow::Awake() {
    Window::Awake();
    for (engine::AlphaGroup* g : {background.get(), container.get()}) {
        if (!g) continue;
        g->gameObject()->SetActive(false);
        g->SetAlpha(0.0f);
    }
    // The first show grows from this scale, since ShowWindow itself never sets a starting one.
    if (container) container->gameObject()->SetLocalScale({minScale, minScale, minScale});
}

void CenterWindow::StopTweens() {
    backgroundTween_.Kill();
    scaleTween_.Kill();
    alphaTween_.Kill();
}

void CenterWindow::ShowWindow(bool immediate) {
    // Must come before the new tweens, or an unfinished hide would go on writing the same alpha
    // and scale.
    StopTweens();
    DispatchOnShowStart();
    gameObject()->SetActive(true);
    engine::AlphaGroup* bg = background.get();
    engine::AlphaGroup* box = container.get();
    if (bg) bg->gameObject()->SetActive(true);
    if (box) box->gameObject()->SetActive(true);
    // With no container there is no tween to carry the completion callback, so even an animated
    // show finishes here.
    if (immediate || !box) {
        if (bg) bg->SetAlpha(1.0f);
        if (box) {
            box->gameObject()->SetLocalScale(engine::Vector3::One());
            box->SetAlpha(1.0f);
        }
        ShowWindowComplete();
        return;
    }
    if (bg) backgroundTween_ = FadeGroup(bg, 1.0f, showDuration);
    scaleTween_ = engine::Tweens::Scale(box->gameObject(), engine::Vector3::One(), showDuration)
                      .SetEase(engine::Ease::OutCubic)
                      .SetUnscaled();
    // Completion hangs on this tween because the container is known to exist here, while the
    // background is optional.
    alphaTween_ = FadeGroup(box, 1.0f, showDuration).OnComplete([this] { ShowWindowComplete(); });
}

void CenterWindow::HideWindow(bool immediate) {
    StopTweens();
    // Cleared before the hide-start dispatch, so listeners already find it false.
    showComplete_ = false;
    DispatchOnHideStart();
    engine::AlphaGroup* bg = background.get();
    engine::AlphaGroup* box = container.get();
    const engine::Vector3 small{minScale, minScale, minScale};
    if (immediate || !box) {
        if (bg) {
            bg->SetAlpha(0.0f);
            bg->gameObject()->SetActive(false);
        }
        if (box) {
            box->gameObject()->SetLocalScale(small);
            box->SetAlpha(0.0f);
            box->gameObject()->SetActive(false);
        }
        HideWindowComplete();
        return;
    }
    if (bg) backgroundTween_ = FadeGroup(bg, 0.0f, hideDuration);
    scaleTween_ = engine::Tweens::Scale(box->gameObject(), small, hideDuration).SetEase(engine::Ease::OutCubic).SetUnscaled();
    alphaTween_ = FadeGroup(box, 0.0f, hideDuration).OnComplete([this] { HideWindowComplete(); });
}
