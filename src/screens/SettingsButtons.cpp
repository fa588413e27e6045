/*
 * Ties the settings switches to shared state: audio through SoundManager, language through
 * Localizing and the look through ColourVision. Awake connects the buttons; Start paints the first
 * state and subscribes to language and look changes, so the flag and the colour label also follow
 * changes made elsewhere. The audio icons have no such subscription here: the sound and music
 * handlers repaint them through UpdateIcons. The connections made here are kept in links_.
 */
#include "screens/SettingsButtons.h"

#include <cctype>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Button.h"
#include "level/ColourVision.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "screens/LanguagesWindow.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(SettingsButtons);

namespace {
// An empty ref is skipped, so an icon that is not there does not stop the others from being
// switched.
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->SetActive(shown);
}
}  // namespace

std::string SettingsButtons::FlagSprite(const std::string& code) { return "Windows/LanguagesWindow/language_" + code; }

void SettingsButtons::LoadFields(const engine::TemplateFields& f) {
    languageButton = f.Object("languageButton");
    soundButton_ = f.Object("soundButton");
    musicButton_ = f.Object("musicButton");
    manualButton_ = f.Object("manualButton");
    colourButton_ = f.Object("colourButton");
    if (auto* t = f.Get<engine::Text>("colourLabel")) colourLabel = t;
    if (auto* i = f.Get<engine::Image>("languageIcon")) languageIcon = i;
    if (auto* i = f.Get<engine::Image>("languageFlashIcon")) languageFlashIcon = i;
    soundOnIcon = f.Object("soundOnIcon");
    soundOnFlashIcon = f.Object("soundOnFlashIcon");
    soundOffIcon = f.Object("soundOffIcon");
    soundOffFlashIcon = f.Object("soundOffFlashIcon");
    musicOnIcon = f.Object("musicOnIcon");
    musicOnFlashIcon = f.Object("musicOnFlashIcon");
    musicOffIcon = f.Object("musicOffIcon");
    musicOffFlashIcon = f.Object("musicOffFlashIcon");
}

void SettingsButtons::Awake() {
    // Taking the handler as a member pointer lets the five buttons share one body. An object that
    // is missing or has no Button gets no connection.
    auto bind = [this](const engine::Ref<engine::GameObject>& o, void (SettingsButtons::*handler)()) {
        if (engine::GameObject* g = o.get())
            if (auto* b = g->GetComponent<engine::Button>()) links_ += b->OnClick.Add([this, handler] { (this->*handler)(); });
    };
    bind(languageButton, &SettingsButtons::OnLanguageButtonClick);
    bind(soundButton_, &SettingsButtons::OnSoundButtonClick);
    bind(musicButton_, &SettingsButtons::OnMusicButtonClick);
    bind(manualButton_, &SettingsButtons::OnManualButtonClick);
    bind(colourButton_, &SettingsButtons::OnColourButtonClick);
}

void SettingsButtons::Start() {
    SetLanguageIcon();
    // A new language changes the label too, because its words are looked up in the current
    // language.
    links_ += Localizing::OnLanguageChange().Add([this] {
        SetLanguageIcon();
        ShowColourMode();
    });
    links_ += ColourVision::OnColourVisionChange().Add([this] { ShowColourMode(); });
    UpdateIcons();
    ShowColourMode();
}

// Works in two lookups: the look's own translated name is found first, then put into the
// "SettingsWindow_Colours" text. A mode called "abc" would use the key "ColourVision_Abc". The
// name must not be empty, since front() is read without a test.
std::string SettingsButtons::ColourModeText(ColourVisionMode mode) {
    const std::string_view name = ColourVision::ModeName(mode);
    std::string key = "ColourVision_";
    // The cast to unsigned char matters: toupper is undefined for a negative char value.
    key += static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    key += name.substr(1);
    return Strings::Format("SettingsWindow_Colours", Strings::Text(key));
}

void SettingsButtons::ShowColourMode() {
    if (engine::Text* t = colourLabel.get()) t->SetText(ColourModeText(ColourVision::mode()));
}

void SettingsButtons::SetLanguageIcon() {
    const std::string sprite = FlagSprite(Localizing::currentLanguage());
    if (engine::Image* i = languageIcon.get()) i->sprite = sprite;
    if (engine::Image* i = languageFlashIcon.get()) i->sprite = sprite;
}

// Reads both settings afresh and writes both sides of each pair, so the result does not depend on
// which icons were active before.
void SettingsButtons::UpdateIcons() {
    const bool sound = SoundManager::soundEnabled(), music = SoundManager::musicEnabled();
    Show(soundOnIcon, !sound);
    Show(soundOnFlashIcon, !sound);
    Show(soundOffIcon, sound);
    Show(soundOffFlashIcon, sound);
    Show(musicOnIcon, !music);
    Show(musicOnFlashIcon, !music);
    Show(musicOffIcon, music);
    Show(musicOffFlashIcon, music);
}

void SettingsButtons::OnLanguageButtonClick() {
    SoundManager::PlaySoundFX("tap");
    auto* window = WindowsManager::ShowWindow<LanguagesWindow>("LanguagesWindow");
    // The height is read at the tap, so it is the button's place at that moment.
    if (window && languageButton) window->SetButtonsY(languageButton->position().y);
}

void SettingsButtons::OnSoundButtonClick() {
    SoundManager::SetSoundEnabled(!SoundManager::soundEnabled());
    UpdateIcons();
    // After the switch: the tap is heard only when sound has just come on.
    SoundManager::PlaySoundFX("tap");
}

void SettingsButtons::OnMusicButtonClick() {
    SoundManager::PlaySoundFX("tap");
    // The switch comes before UpdateIcons, which reads the stored state; the other way round the
    // icons would lag one press behind.
    SoundManager::SetMusicEnabled(!SoundManager::musicEnabled());
    UpdateIcons();
}

void SettingsButtons::OnManualButtonClick() {
    SoundManager::PlaySoundFX("tap");
    WindowsManager::ShowWindow("ManualWindow");
}

void SettingsButtons::OnColourButtonClick() {
    SoundManager::PlaySoundFX("tap");
    // Stored and announced by the setting itself; the label follows its change.
    ColourVision::SetMode(ColourVision::Next(ColourVision::mode()));
}
