#pragma once
// ConfirmDialog: a question with Yes and No ("ConfirmDialog"). Neither answer fires on an
// outside press or the back key; with closeOnOutsideClick false those are ignored entirely,
// so the player must answer.
//
// Template fields: "icon" (Image), "message" (Text), "yesButton", "noButton" (Buttons),
// "kind", "closeOnNo", "closeOnYes", "closeOnOutsideClick", plus the PartsWindow fields.
#include <string>

#include "engine/CallbackList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/MessageDialog.h"
#include "ui/PartsWindow.h"

class ConfirmDialog : public PartsWindow {
public:
    engine::CallbackList<> OnNo;
    engine::CallbackList<> OnYes;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> message;
    MessageDialog::Kind kind = MessageDialog::Kind::Question;
    bool closeOnNo = true;
    bool closeOnYes = true;
    bool closeOnOutsideClick = true;

    void SetMessage(const std::string& text);
    void OnNoButtonClick();
    void OnYesButtonClick();
    void OnOutsideClick() override;

    void LoadFields(const engine::TemplateFields& fields) override;

    void AddTraceFields(engine::Trace::Fields& fields) const override {
        MessageDialog::AddMessageTraceField(message.get(), fields);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Button> yesButton_;
    engine::Ref<engine::Button> noButton_;
};
