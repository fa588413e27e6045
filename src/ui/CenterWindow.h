#pragma once
// CenterWindow: a pop-up that fades its backdrop in and grows its panel from 90 % (0.2 s,
// out-cubic, unscaled), and shrinks and fades them out the same way when hidden.
//
// Template fields: "background" and "container", objects with an AlphaGroup each (plus the
// Window fields).
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "ui/Window.h"

class CenterWindow : public Window {
public:
    engine::Ref<engine::AlphaGroup> background;
    engine::Ref<engine::AlphaGroup> container;
    float showDuration = 0.2f;
    float hideDuration = 0.2f;
    float minScale = 0.9f;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void ShowWindow(bool immediate) override;
    void HideWindow(bool immediate) override;

private:
    void StopTweens();
    engine::TweenHandle backgroundTween_;
    engine::TweenHandle scaleTween_;
    engine::TweenHandle alphaTween_;
};
