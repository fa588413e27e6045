/*
 * Connects the Button on its own object to a tap sound and the opening of the settings window;
 * click_ holds that connection.
 */
#include "screens/SettingsButton.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(SettingsButton);

void SettingsButton::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnButtonClick(); });
}

void SettingsButton::OnButtonClick() {
    SoundManager::PlaySoundFX("tap");
    WindowsManager::ShowWindow("SettingsWindow");
}
