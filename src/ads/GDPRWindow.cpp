/*
 * Puts the consent question to the player and passes the answer on through callbacks, storing
 * nothing itself. The template's buttons must be resolved by LoadFields before Awake binds them to
 * their handlers, and Start then shows or hides the close button by openFromSettings. That flag
 * also decides whether a press outside reaches the base window, so the opener has to set it before
 * Start runs.
 */
#include "ads/GDPRWindow.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "ads/AdsManager.h"
#include "engine/OpenableWindows.h"
#include "engine/platform/UrlOpener.h"
#include "engine/TemplateFields.h"
#include "profile/Settings.h"

TIBERON_COMPONENT(GDPRWindow);

// Opened alone it is asked the way the ads manager asks: settings=1 as from the settings
// window (it can be left), else as at a first launch.
TIBERON_OPENABLE_WINDOW("GDPRWindow", {"settings"}, [](const engine::OpenableWindows::Request& r) -> std::string {
    const std::string settings = r.Get("settings", "0");
    if (settings != "0" && settings != "1") return "settings=" + settings + ": 0 or 1";
    if (!AdsManager::instance()) return "the ads manager is not running";
    AdsManager::ChangeGDPR(settings == "1");
    return {};
});

void GDPRWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    if (auto* b = f.Get<engine::Button>("yesButton")) yesButton_ = b;
    if (auto* b = f.Get<engine::Button>("noButton")) noButton_ = b;
    if (auto* b = f.Get<engine::Button>("closeButton")) {
        // Kept twice: the Button for binding the click, its object so that Start can switch the
        // whole thing on or off.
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
    // OnYes is a member read after Close, so the window object has to outlive that call.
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
    // Without a configured address the press only makes the tap sound.
    if (!url.empty()) engine::platform::UrlOpener::Open(url);
}

void GDPRWindow::OnOutsideClick() {
    if (openFromSettings) PartsWindow::OnOutsideClick();
}
