/*
 * Ties a press of the Button on its own object to loading the current scene again; without a
 * Button, Awake connects nothing.
 */
#include "ui/ReloadButton.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/ScenesManager.h"

TIBERON_COMPONENT(ReloadButton);

void ReloadButton::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnButtonClick(); });
}

void ReloadButton::OnButtonClick() {
    SoundManager::PlaySoundFX("tap");
    ScenesManager::LoadScene(ScenesManager::currentScene(), false);
}
