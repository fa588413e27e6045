#pragma once
// WaitingWindow: a centred notice shown while something is under way (an ad loading, a
// level list being fetched), with a message and usually a spinning indicator.
//
// Template fields: "message" (Text), plus the CenterWindow fields.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/CenterWindow.h"

class WaitingWindow : public CenterWindow {
public:
    engine::Ref<engine::Text> message;
    // False: the back key and outside presses do nothing, so it goes only when what it waits
    // for closes it (an ad's answer must still find the window that asked for it).
    bool closeOnOutsideClick = true;

    void OnOutsideClick() override {
        if (closeOnOutsideClick) CenterWindow::OnOutsideClick();
    }

    void SetMessage(const std::string& text);
    void LoadFields(const engine::TemplateFields& fields) override;
};
