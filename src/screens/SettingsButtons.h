#pragma once
// SettingsButtons: the settings window's switches. Each switch shows the state a press gives
// (the "on" icon while sound is off), each icon with a twin for the button's flash; the language
// button shows the current language's flag and opens the languages grid at its own height. The
// colour button names the look in use ("SettingsWindow_Colours" with the look's
// "ColourVision_<Mode>" name) and steps to the next one, which the play takes at once.
//
// Template fields: "languageButton", "soundButton", "musicButton", "manualButton",
// "colourButton" (objects with a Button), "colourLabel" (object with a Text), "languageIcon", "languageFlashIcon" (objects with an Image), "soundOnIcon",
// "soundOnFlashIcon", "soundOffIcon", "soundOffFlashIcon", "musicOnIcon", "musicOnFlashIcon",
// "musicOffIcon", "musicOffFlashIcon" (objects).
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/ColourVisionMode.h"

class SettingsButtons : public engine::Component {
public:
    // The flag of a language: "Windows/LanguagesWindow/language_" + code.
    static std::string FlagSprite(const std::string& code);

    engine::Ref<engine::GameObject> languageButton;
    engine::Ref<engine::Image> languageIcon;
    engine::Ref<engine::Image> languageFlashIcon;
    engine::Ref<engine::GameObject> soundOnIcon, soundOnFlashIcon, soundOffIcon, soundOffFlashIcon;
    engine::Ref<engine::GameObject> musicOnIcon, musicOnFlashIcon, musicOffIcon, musicOffFlashIcon;
    engine::Ref<engine::Text> colourLabel;

    // The player's name of a look, in the current language.
    static std::string ColourModeText(ColourVisionMode mode);

    void OnLanguageButtonClick();
    void OnSoundButtonClick();
    void OnMusicButtonClick();
    void OnManualButtonClick();
    void OnColourButtonClick();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetLanguageIcon();
    void UpdateIcons();
    void ShowColourMode();

    engine::Ref<engine::GameObject> soundButton_, musicButton_, manualButton_, colourButton_;
    engine::ConnectionGroup links_;
};
