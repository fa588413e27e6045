#pragma once
// GDPRWindow: the consent question. Yes and No close the window and then fire OnYes / OnNo;
// the close button (shown only when opened from the settings) just closes it. Opened at first
// launch it must be answered: the back key and outside presses are ignored. The link opens the
// page that explains how the data is used ("gdprInfoUrl").
//
// Template fields: "yesButton", "noButton", "closeButton", "learnMoreButton" (objects with a
// Button), plus the PartsWindow fields. Its texts come from the "strings-gdpr" table.
#include "engine/CallbackList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PartsWindow.h"

class GDPRWindow : public PartsWindow {
public:
    engine::CallbackList<> OnYes;
    engine::CallbackList<> OnNo;
    engine::Ref<engine::GameObject> closeButton;
    bool openFromSettings = false;

    void OnYesButtonClick();
    void OnNoButtonClick();
    void OnCloseButtonClick();
    void OnLearnMoreLinkClick();
    void OnOutsideClick() override;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Button> yesButton_;
    engine::Ref<engine::Button> noButton_;
    engine::Ref<engine::Button> closeButton_;
    engine::Ref<engine::Button> learnMoreButton_;
};
