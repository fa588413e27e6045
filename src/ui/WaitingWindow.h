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

    void SetMessage(const std::string& text);
    void LoadFields(const engine::TemplateFields& fields) override;
};
