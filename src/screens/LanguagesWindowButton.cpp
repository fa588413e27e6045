/*
 * Shows one language and reports clicks on it. LanguagesWindow assigns language right after
 * creating the button, and Start reads it for the flag and the name. A click only passes the
 * button to OnSelect; changing the language is left to the listener.
 */
#include "screens/LanguagesWindowButton.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Button.h"
#include "localization/Strings.h"
#include "screens/SettingsButtons.h"

TIBERON_COMPONENT(LanguagesWindowButton);

void LanguagesWindowButton::LoadFields(const engine::TemplateFields& f) {
    if (auto* t = f.Get<engine::Text>("label")) label = t;
    if (auto* i = f.Get<engine::Image>("icon")) icon = i;
    if (auto* i = f.Get<engine::Image>("flashIcon")) flashIcon = i;
}

void LanguagesWindowButton::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnButtonClick(); });
}

std::string LanguagesWindowButton::NameOf(const std::string& code) {
    const LocalizedString& names = Strings::Get("LanguageName");
    // Never another language's name in its place: a language without its own name shows its code.
    if (!names.Has(code)) return code;
    // An entry that exists but is empty also falls back to the code, so the label is never blank
    // for a known code.
    const std::string& name = names.Get(code);
    return name.empty() ? code : name;
}

void LanguagesWindowButton::Start() {
    // Without a language the template's own picture and label stay.
    if (language.empty()) return;
    const std::string sprite = SettingsButtons::FlagSprite(language);
    if (engine::Image* i = icon.get()) i->sprite = sprite;
    if (engine::Image* i = flashIcon.get()) i->sprite = sprite;
    if (engine::Text* t = label.get()) t->SetText(NameOf(language));
}

void LanguagesWindowButton::OnButtonClick() {
    SoundManager::PlaySoundFX("tap");
    OnSelect.Invoke(this);
}
