/*
 * Pointer events drive one scale tween on the target, always relative to the scale taken at the
 * first enable. A press shrinks it, and the matching release brings it back and sets off the
 * flash. The focus object is switched on and off separately and plays no part in the press.
 */
#include "ui/UIButton.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "ui/Flashable.h"

TIBERON_COMPONENT(UIButton);

void UIButton::LoadFields(const engine::TemplateFields& f) {
    engine::Button::LoadFields(f);
    if (auto* o = f.Object("scaleTarget")) scaleTarget = o;
    pressedScale = f.Float("pressedScale", pressedScale);
    if (auto* o = f.Object("flash")) flash = o;
    if (auto* o = f.Object("focusAnimation")) focusAnimation = o;
    showFocusAtStart = f.Bool("showFocusAtStart", showFocusAtStart);
}

engine::GameObject* UIButton::target() const {
    engine::GameObject* t = scaleTarget.get();
    return t ? t : gameObject();
}

void UIButton::OnEnable() {
    // The scale is taken once only; a later enable could come in the middle of a tween and record
    // a shrunken size as the normal one.
    if (initScaleTaken_) return;
    initScaleTaken_ = true;
    initScale = target()->localScale();
    if (engine::GameObject* focus = focusAnimation.get()) focus->SetActive(showFocusAtStart);
}

void UIButton::ScaleTo(const engine::Vector3& to, float duration) {
    // The previous tween is killed first, or a quick release would leave two tweens writing the
    // same scale.
    tween_.Kill();
    tween_ = engine::Tweens::Scale(target(), to, duration).SetEase(engine::Ease::OutCubic).SetUnscaled();
}

void UIButton::OnPointerDown(engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    if (!IsInteractable()) return;
    ScaleTo(initScale * pressedScale, 0.1f);
}

void UIButton::OnPointerUp(engine::PointerEventData& e) {
    // Read before the base handler, which may change it. Testing the press and not IsInteractable
    // lets a button disabled while held still spring back.
    bool wasPressed = isPressed();
    engine::Button::OnPointerUp(e);
    if (!wasPressed) return;
    ScaleTo(initScale, 0.15f);
    if (engine::GameObject* f = flash.get())
        for (auto& c : f->components())
            if (auto* flashable = dynamic_cast<Flashable*>(c.get())) flashable->Flash();
}

void UIButton::ShowFocusAnimation() {
    if (engine::GameObject* focus = focusAnimation.get()) focus->SetActive(true);
}

void UIButton::HideFocusAnimation() {
    if (engine::GameObject* focus = focusAnimation.get()) focus->SetActive(false);
}

void UIButton::StopTween() { tween_.Kill(); }

void UIButton::OnDestroy() { tween_.Kill(); }
