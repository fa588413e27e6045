/*
 * Loads `scene` when the Button on the same object is clicked or Escape goes down, both by way of
 * OnButtonClick. Awake makes the click connection, and Update polls the key.
 */
#include "ui/BackButton.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/platform/InputState.h"
#include "engine/ui/Button.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(BackButton);

void BackButton::LoadFields(const engine::TemplateFields& f) {
    scene = f.String("scene", scene);
    backByEsc = f.Bool("backByEsc", backByEsc);
}

void BackButton::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnButtonClick(); });
}

void BackButton::Update() {
    if (backByEsc && WindowsManager::isAllWindowsClosed() &&
        engine::InputState::Current().GetKeyDown(engine::KeyCode::Escape))
        OnButtonClick();
}

void BackButton::OnButtonClick() {
    SoundManager::PlaySoundFX("tap");
    // The false means this is not the first scene, so the cover fades in instead of closing at
    // once.
    ScenesManager::LoadScene(scene, false);
}
