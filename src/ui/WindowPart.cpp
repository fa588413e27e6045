/*
 * Show and Hide start tweens on the alpha, the scale or both, according to showingKind, after
 * stopping whatever ran before. Each tween starts from the present value, so a show can take over
 * from a half-finished hide and the reverse. One tween per run carries the completion callback,
 * which goes through Finish to the listeners. The delay is passed in by the caller; delay() only
 * tells how long this part holds back the next.
 */
#include "ui/WindowPart.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"

TIBERON_COMPONENT(WindowPart);

namespace {

// An empty or unknown name keeps the default passed in, which is the field's present value.
ShowingKind ParseShowing(const std::string& s, ShowingKind def) {
    if (s == "Simple") return ShowingKind::Simple;
    if (s == "Alpha") return ShowingKind::Alpha;
    if (s == "Scale") return ShowingKind::Scale;
    return def;
}

DelayKind ParseDelay(const std::string& s, DelayKind def) {
    if (s == "None") return DelayKind::None;
    if (s == "Common") return DelayKind::Common;
    if (s == "Custom") return DelayKind::Custom;
    return def;
}

}  // namespace

void WindowPart::LoadFields(const engine::TemplateFields& f) {
    hideOnStart = f.Bool("hideOnStart", hideOnStart);
    showingKind = ParseShowing(f.String("showingKind"), showingKind);
    delayKind = ParseDelay(f.String("delayKind"), delayKind);
    customDelay = f.Float("customDelay", customDelay);
}

void WindowPart::Awake() {
    canvasGroup = gameObject()->GetComponent<engine::AlphaGroup>();
    // A grown part ends its show at scale one, whatever scale its template gave it. A Simple part
    // matches neither branch, so hideOnStart has no effect on it.
    if (showingKind == ShowingKind::Scale) {
        initScale = engine::Vector3::One();
        hideScale = engine::Vector3::Zero();
        if (hideOnStart) gameObject()->SetLocalScale(hideScale);
    } else if (showingKind == ShowingKind::Alpha && hideOnStart) {
        SetAlpha(0.0f);
    }
}

float WindowPart::delay() const {
    switch (delayKind) {
        case DelayKind::None: return 0.0f;
        case DelayKind::Common: return kCommonDelay;
        case DelayKind::Custom: return customDelay;
    }
    return kCommonDelay;
}

void WindowPart::SetAlpha(float a) {
    // Without an AlphaGroup this does nothing and alpha() reports 1, so a fade still runs its time
    // and reports its end but changes nothing on screen.
    if (auto* g = canvasGroup.get()) g->SetAlpha(a);
}

float WindowPart::alpha() const {
    auto* g = canvasGroup.get();
    return g ? g->alpha : 1.0f;
}

engine::TweenHandle WindowPart::FadeTo(float to, engine::Ease ease, float delay) {
    // The start value comes from a getter, so an interrupted fade goes on from the alpha on
    // screen. The duration is the same for any distance: with a delay of 0.04 s the fade ends
    // after 0.34 s.
    return engine::Tweens::FloatFrom(lifeToken(), [this] { return alpha(); }, to, kDuration, [this](float a) { SetAlpha(a); })
        .SetEase(ease)
        .SetDelay(delay)
        .SetUnscaled();
}

engine::TweenHandle WindowPart::ScaleTo(const engine::Vector3& to, engine::Ease ease, float delay) {
    return engine::Tweens::Scale(gameObject(), to, kDuration).SetEase(ease).SetDelay(delay).SetUnscaled();
}

void WindowPart::StopTweens() {
    alphaTween_.Kill();
    scaleTween_.Kill();
    alphaTween_ = {};
    scaleTween_ = {};
}

void WindowPart::StopShowTween() { StopTweens(); }

void WindowPart::Finish(engine::CallbackList<WindowPart*>& event) {
    // The handles are emptied before the event because a listener may call Show or Hide at once;
    // clearing them afterwards would lose the tweens it had just started.
    alphaTween_ = {};
    scaleTween_ = {};
    event.Invoke(this);
}

void WindowPart::Show(float delay, bool immediate) {
    StopTweens();
    engine::GameObject* o = gameObject();
    // An immediate show sets the final state and fires no OnShowComplete, so a caller must not
    // wait for it. The same holds for a Simple part, which starts no tween.
    if (immediate) {
        if (showingKind == ShowingKind::Alpha) SetAlpha(1.0f);
        if (showingKind == ShowingKind::Scale) {
            o->SetLocalScale(initScale);
            if (canvasGroup) SetAlpha(1.0f);
        }
        return;
    }
    if (showingKind == ShowingKind::Alpha) {
        alphaTween_ = FadeTo(1.0f, engine::Ease::OutQuad, delay).OnComplete([this] { Finish(OnShowComplete); });
    } else if (showingKind == ShowingKind::Scale) {
        scaleTween_ = ScaleTo(initScale, engine::Ease::OutBack, delay).OnComplete([this] { Finish(OnShowComplete); });
        // A hide fades a grown part's group as well; a show that interrupts it must bring the
        // alpha back, or the part would come back invisible.
        if (canvasGroup && alpha() < 1.0f) {
            // No completion callback here: the scale tween already reports, and a second one would
            // fire OnShowComplete twice.
            alphaTween_ = FadeTo(1.0f, engine::Ease::OutCubic, delay);
        }
    }
}

void WindowPart::Hide(bool immediate, float delay) {
    StopTweens();
    engine::GameObject* o = gameObject();
    // As with an immediate show, no event follows. A grown part only has its scale set, since at
    // zero scale its alpha no longer matters.
    if (immediate) {
        if (showingKind == ShowingKind::Alpha) SetAlpha(0.0f);
        if (showingKind == ShowingKind::Scale) o->SetLocalScale(hideScale);
        return;
    }
    if (showingKind == ShowingKind::Alpha) {
        alphaTween_ = FadeTo(0.0f, engine::Ease::OutQuad, delay).OnComplete([this] { Finish(OnHideComplete); });
    } else if (showingKind == ShowingKind::Scale) {
        scaleTween_ = ScaleTo(hideScale, engine::Ease::OutQuad, delay).OnComplete([this] { Finish(OnHideComplete); });
        if (canvasGroup) {
            // Runs beside the scale tween with the same delay and length, and leaves the reporting
            // to it.
            alphaTween_ = FadeTo(0.0f, engine::Ease::OutCubic, delay);
        }
    }
}
