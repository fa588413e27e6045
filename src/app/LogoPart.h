#pragma once
// LogoPart: one piece of the title (a letter): it turns in about its vertical axis from nothing
// (RotateHorizontal) or fades in (Alpha), 0.5 s on game time, after its own extra delay.
//
// Template fields: "showingKind" ("Alpha"/"RotateHorizontal"), "partDelay".
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "engine/ui/AlphaGroup.h"

class LogoPart : public engine::Component {
public:
    enum class ShowingKind { Alpha = 0, RotateHorizontal = 1 };
    static constexpr float kDuration = 0.5f;

    ShowingKind showingKind = ShowingKind::RotateHorizontal;
    float partDelay = 0.0f;
    engine::Ref<engine::AlphaGroup> canvasGroup;
    engine::Vector3 hideScale{0.0f, 1.0f, 1.0f};
    engine::Vector3 showScale{1.0f, 1.0f, 1.0f};

    void Show(float delay, bool immediate);
    void Hide();
    void StopTweens();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    engine::TweenHandle tween_;
};
