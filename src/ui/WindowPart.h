#pragma once
// WindowPart: one animated piece of a PartsWindow (a title, a panel, a row of buttons). It
// fades in (Alpha) or grows from nothing (Scale) after a delay, or stays as it is (Simple),
// and reports the end of its show and hide tweens. All on unscaled time, so windows animate
// while a level is paused.
//
// Template fields: "hideOnStart", "showingKind" ("Simple"/"Alpha"/"Scale"), "delayKind"
// ("None"/"Common"/"Custom"), "customDelay".
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "engine/ui/AlphaGroup.h"
#include "ui/DelayKind.h"
#include "ui/ShowingKind.h"

class WindowPart : public engine::Component {
public:
    static constexpr float kCommonDelay = 0.04f;
    static constexpr float kDuration = 0.3f;

    engine::CallbackList<WindowPart*> OnShowComplete;
    engine::CallbackList<WindowPart*> OnHideComplete;

    bool hideOnStart = true;
    ShowingKind showingKind = ShowingKind::Scale;
    DelayKind delayKind = DelayKind::Common;
    float customDelay = 0.04f;

    engine::Ref<engine::AlphaGroup> canvasGroup;
    engine::Vector3 initScale = engine::Vector3::One();
    engine::Vector3 hideScale = engine::Vector3::Zero();

    // How long this part holds back the next one.
    float delay() const;

    void Show(float delay, bool immediate);
    void Hide(bool immediate, float delay);
    void StopShowTween();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    void StopTweens();
    engine::TweenHandle FadeTo(float to, engine::Ease ease, float delay);
    engine::TweenHandle ScaleTo(const engine::Vector3& to, engine::Ease ease, float delay);
    void SetAlpha(float a);
    float alpha() const;
    // Clears both tweens, then reports.
    void Finish(engine::CallbackList<WindowPart*>& event);

    engine::TweenHandle alphaTween_;
    engine::TweenHandle scaleTween_;
};
