/*
 * Colours the lobby's catalogue button from the current skin and opens the "Quorvex" scene on a
 * press. Availability is checked twice over: once in Start, for a catalogue already known to be
 * absent, and again on each load error, for one found absent later. The button is only ever
 * switched off here, never back on.
 */
#include "promo/QuorvexSkinButton.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Button.h"
#include "profile/Profile.h"
#include "profile/SkinProfile.h"
#include "promo/Quorvex.h"
#include "ui/ScenesManager.h"

TIBERON_COMPONENT(QuorvexSkinButton);

void QuorvexSkinButton::LoadFields(const engine::TemplateFields& f) {
    if (auto* g = f.Get<engine::Graphic>("back")) back = g;
    if (auto* g = f.Get<engine::Graphic>("frame")) frame = g;
    if (auto* g = f.Get<engine::Graphic>("title")) title = g;
    if (auto* g = f.Get<engine::Graphic>("flashFrame")) flashFrame = g;
    if (auto* g = f.Get<engine::Graphic>("flashTitle")) flashTitle = g;
}

void QuorvexSkinButton::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnButtonClick(); });
    // An error alone does not hide the button: after a network failure isHidden() stays false and
    // the player can still go in and try again.
    loadError_ = Quorvex::OnLoadError.Add([this] { ShowIfAvailable(); });
}

void QuorvexSkinButton::Start() {
    ShowIfAvailable();
    const auto& skin = Profile::currentSkin();
    // Without a current skin the graphics keep the template's colours.
    if (!skin) return;
    const SkinInfo& info = skin->info();
    if (engine::Graphic* g = back.get()) g->color = info.menuBackColor;
    for (engine::Graphic* g : {frame.get(), flashFrame.get()})
        if (g) g->color = info.menuFrameColor;
    for (engine::Graphic* g : {title.get(), flashTitle.get()})
        if (g) g->color = info.menuTextColor;
}

void QuorvexSkinButton::ShowIfAvailable() {
    if (Quorvex::isHidden()) gameObject()->SetActive(false);
}

void QuorvexSkinButton::OnButtonClick() {
    SoundManager::PlaySoundFX("tap");
    ScenesManager::LoadScene("Quorvex");
}
