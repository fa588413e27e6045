/*
 * Fills one row of the catalogue list from the game record it was handed, and opens that game's
 * link on a press. The record must be in gameDescription before Start runs, because only Start
 * asks for the pictures and listens for language changes. A language change rewrites the texts but
 * leaves the pictures alone.
 */
#include "promo/QuorvexItem.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Button.h"
#include "localization/Localizing.h"
#include "promo/Quorvex.h"

TIBERON_COMPONENT(QuorvexItem);

void QuorvexItem::LoadFields(const engine::TemplateFields& f) {
    if (auto* i = f.Get<LoadingIndicator>("imageLoadingIndicator")) imageLoadingIndicator = i;
    if (auto* i = f.Get<LoadingIndicator>("iconLoadingIndicator")) iconLoadingIndicator = i;
    if (auto* i = f.Get<engine::Image>("image")) image = i;
    if (auto* i = f.Get<engine::Image>("icon")) icon = i;
    if (auto* t = f.Get<engine::Text>("title")) title = t;
    if (auto* t = f.Get<engine::Text>("description")) description = t;
}

void QuorvexItem::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnButtonClick(); });
}

void QuorvexItem::Start() {
    if (!gameDescription) return;
    // The request takes its owner as a weak pointer, so a picture still on its way does not keep
    // the item alive.
    Quorvex::RequestPicture(gameDescription->image, image, imageLoadingIndicator, lifeToken());
    Quorvex::RequestPicture(gameDescription->icon, icon, iconLoadingIndicator, lifeToken());
    RefreshTexts();
    // The callback captures this, so its connection is held in a member and must not outlive the
    // item.
    languageChange_ = Localizing::OnLanguageChange().Add([this] { RefreshTexts(); });
}

void QuorvexItem::RefreshTexts() {
    if (!gameDescription) return;
    // Either text may be missing from the template; the other is still written.
    if (engine::Text* t = title.get()) t->SetText(gameDescription->title.ToString());
    if (engine::Text* t = description.get()) t->SetText(gameDescription->description.ToString());
}

void QuorvexItem::OnButtonClick() {
    SoundManager::PlaySoundFX("tap");
    if (gameDescription) Quorvex::OpenLink(*gameDescription);
}
