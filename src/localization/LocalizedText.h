#pragma once
// LocalizedText: keeps the text widget on its object in the player's language. The key comes
// from the template ({"type": "LocalizedText", "key": "SettingsWindow_Title"}) or from SetKey.
// The text is set when the component is enabled and again on every language change; an empty
// key leaves the widget's text as it is.
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class LocalizedText : public engine::Component {
public:
    std::string key;

    // Shows the key's text at once (when the widget is there).
    void SetKey(std::string value);
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();

    engine::Ref<engine::Text> textField_;
    engine::ScopedConnection languageChange_;
};
