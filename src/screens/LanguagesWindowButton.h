#pragma once
// LanguagesWindowButton: one language in the languages grid: its flag and its name written in
// that language (the code itself when the table has no name in it).
//
// Template fields: "label" (object with a Text), "icon", "flashIcon" (objects with an Image).
#include <string>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LanguagesWindowButton : public engine::Component {
public:
    engine::CallbackList<LanguagesWindowButton*> OnSelect;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> flashIcon;
    std::string language;

    // The language's own name, else its code.
    static std::string NameOf(const std::string& code);

    void OnButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::ScopedConnection click_;
};
