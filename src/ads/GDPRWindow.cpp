#include "ads/GDPRWindow.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "profile/Settings.h"

TIBERON_COMPONENT(GDPRWindow);

void GDPRWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    if (auto* b = f.Get<engine::Button>("yesButton")) yesButton_ = b;
    if (auto* b = f.Get<engine::Button>("noButton")) noButton_ = b;
    if (auto* b = f.Get<engine::Button>("closeButton")) {
        closeButton_ = b;
        closeButton = b->gameObject();
    }
    if (auto* b = f.Get<engine::Button>("learnMoreButton")) learnMoreButton_ = b;
}

void GDPRWindow::Awake() {
    PartsWindow::Awake();
    Bind(yesButton_.get(), [this] { OnYesButtonClick(); });
    Bind(noButton_.get(), [this] { OnNoButtonClick(); });
    Bind(closeButton_.get(), [this] { OnCloseButtonClick(); });
    Bind(learnMoreButton_.get(), [this] { OnLearnMoreLinkClick(); });
}

void GDPRWindow::Start() {
    if (engine::GameObject* b = closeButton.get()) b->SetActive(openFromSettings);
}

void GDPRWindow::OnYesButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
    OnYes.Invoke();
}

void GDPRWindow::OnNoButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
    OnNo.Invoke();
}

void GDPRWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}

void GDPRWindow::OnLearnMoreLinkClick() {
    SoundManager::PlaySoundFX("tap");
    const std::string& url = Settings::gdprInfoUrl();
    if (url.empty()) return;
    engine::Log::Info("Ads", "consent information: {}", url);
}

void GDPRWindow::OnOutsideClick() {
    if (openFromSettings) PartsWindow::OnOutsideClick();
}
