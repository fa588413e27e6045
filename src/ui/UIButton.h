#pragma once
// UIButton: the game's button. On top of the engine button it shrinks a little while pressed
// and springs back on release (unscaled time), can start a flash on release, and can show a
// focus animation that points the player at it (the next level, the ad button).
//
// Template fields: "scaleTarget" (object; the button itself when absent), "pressedScale",
// "flash" (object with a Flashable component), "focusAnimation" (object), "showFocusAtStart",
// plus the Button fields.
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "engine/ui/Button.h"

class UIButton : public engine::Button {
public:
    engine::Ref<engine::GameObject> scaleTarget;
    float pressedScale = 0.95f;
    engine::Ref<engine::GameObject> flash;
    engine::Ref<engine::GameObject> focusAnimation;
    bool showFocusAtStart = true;
    engine::Vector3 initScale = engine::Vector3::One();

    void ShowFocusAnimation();
    void HideFocusAnimation();
    void StopTween();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::GameObject* target() const;
    void ScaleTo(const engine::Vector3& to, float duration);

    bool initScaleTaken_ = false;
    engine::TweenHandle tween_;
};
