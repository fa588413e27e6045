#pragma once
// SettingsWindow: the player's switches (in SettingsButtons) and the ways out to the manual, the
// consent choice (for players in the EEA only), the privacy policy, the credits and the
// catalogue of our other games (hidden in a run whose catalogue does not exist).
//
// Template fields: "gdprButton", "privacyButton", "aboutButton", "quorvexButton",
// "closeButton" (objects with a Button), plus the PartsWindow fields.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/PartsWindow.h"

class SettingsWindow : public PartsWindow {
public:
    engine::Ref<engine::GameObject> gdprButton;
    engine::Ref<engine::GameObject> privacyButton;
    engine::Ref<engine::GameObject> aboutButton;
    engine::Ref<engine::GameObject> quorvexButton;
    engine::Ref<engine::GameObject> closeButton;

    void OnPrivacyButtonClick();
    void OnGDPRButtonClick();
    void OnCloseButtonClick();
    void OnAboutButtonClick();
    void OnQuorvexButtonClick();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
};
