/*
 * Fills the promotion pop-up from the promoted game's description and routes its two buttons.
 * LoadFields takes the references from the template, Awake binds the clicks to them, and Start
 * asks for both pictures and sets the texts. Play goes through Quorvex, which records the visit,
 * while the close button records nothing.
 */
#include "promo/CrossPromoWindow.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "promo/Quorvex.h"

TIBERON_COMPONENT(CrossPromoWindow);

void CrossPromoWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    if (auto* i = f.Get<LoadingIndicator>("promoLoadingIndicator")) promoLoadingIndicator = i;
    if (auto* i = f.Get<LoadingIndicator>("iconLoadingIndicator")) iconLoadingIndicator = i;
    if (auto* i = f.Get<engine::Image>("promo")) promo = i;
    if (auto* i = f.Get<engine::Image>("icon")) icon = i;
    if (auto* t = f.Get<engine::Text>("title")) title = t;
    if (auto* t = f.Get<engine::Text>("description")) description = t;
    if (auto* b = f.Get<engine::Button>("playButton")) playButton_ = b;
    if (auto* b = f.Get<engine::Button>("closeButton")) closeButton_ = b;
}

void CrossPromoWindow::Awake() {
    PartsWindow::Awake();
    Bind(playButton_.get(), [this] { OnPlayButtonClick(); });
    Bind(closeButton_.get(), [this] { OnCloseButtonClick(); });
}

std::string CrossPromoWindow::OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A "\r" is dropped only when "\n" follows, and that "\n" then gives the space: "A\r\nB"
        // becomes "A B". A lone "\r" becomes a space itself, and "A\n\nB" keeps two spaces.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // one space for "\r\n"
        out += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
    }
    return out;
}

void CrossPromoWindow::Start() {
    gameDescription = Quorvex::crossPromoGameDescription();
    // With no promoted game the texts stay as the template left them and no picture is requested.
    if (!gameDescription) return;
    Quorvex::RequestPicture(gameDescription->promo, promo, promoLoadingIndicator, lifeToken());
    Quorvex::RequestPicture(gameDescription->icon, icon, iconLoadingIndicator, lifeToken());
    if (engine::Text* t = title.get()) t->SetText(OneLine(gameDescription->title.ToString()));
    if (engine::Text* t = description.get()) t->SetText(gameDescription->description.ToString());
}

void CrossPromoWindow::OnPlayButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Quorvex::VisitCrossPromo();
    Close();
}

void CrossPromoWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}
