#include "localization/LocalizedText.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"

TIBERON_COMPONENT(LocalizedText);

void LocalizedText::SetKey(std::string value) {
    key = std::move(value);
    Refresh();
}

void LocalizedText::LoadFields(const engine::TemplateFields& fields) { key = fields.String("key", key); }

void LocalizedText::OnEnable() {
    if (!textField_ && gameObject()) textField_ = gameObject()->GetComponent<engine::Text>();
    // Subscribed once, for the component's whole life: a text that is hidden during a change
    // is still right when it shows again.
    if (!languageChange_.connected()) languageChange_ = Localizing::OnLanguageChange().Add([this] { Refresh(); });
    Refresh();
}

void LocalizedText::OnDestroy() {
    languageChange_.Disconnect();
    textField_ = nullptr;
}

void LocalizedText::Refresh() {
    if (key.empty()) return;
    if (engine::Text* text = textField_.get()) text->SetText(Strings::Text(key));
}
