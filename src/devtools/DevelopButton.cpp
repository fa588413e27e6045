/*
 * Ties a click on the object's Button to a tap sound and the developer window.
 */
#include "devtools/DevelopButton.h"

#include "audio/SoundManager.h"
#include "devtools/DevelopTools.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(DevelopButton);

void DevelopButton::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnClick(); });
}

void DevelopButton::OnEnable() {
    // Checked on the first enabling only, so a button switched on again later is not hidden again.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (!DevelopTools::developer()) gameObject()->SetActive(false);
}

void DevelopButton::OnClick() {
    SoundManager::PlaySoundFX("tap");
    DevelopTools::OpenWindow();
}
