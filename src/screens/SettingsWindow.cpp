/*
 * Runs the settings window's own buttons. LoadFields takes their objects, Awake binds a handler to
 * each one's Button, and OnEnable decides anew whether the consent and catalogue buttons are
 * shown. The handlers open a further window, pass the request to the ads or web page code, or
 * close this window.
 */
#include "screens/SettingsWindow.h"

#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "profile/Settings.h"
#include "promo/Quorvex.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(SettingsWindow);

namespace {
// Gives null both for an empty ref and for an object without a Button.
engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

void SettingsWindow::LoadFields(const engine::TemplateFields& f) {
    // The base reads its own fields from the same template; without this call they would stay
    // unread.
    PartsWindow::LoadFields(f);
    gdprButton = f.Object("gdprButton");
    privacyButton = f.Object("privacyButton");
    aboutButton = f.Object("aboutButton");
    quorvexButton = f.Object("quorvexButton");
    closeButton = f.Object("closeButton");
}

void SettingsWindow::Awake() {
    PartsWindow::Awake();
    Bind(ButtonOf(gdprButton), [this] { OnGDPRButtonClick(); });
    Bind(ButtonOf(privacyButton), [this] { OnPrivacyButtonClick(); });
    Bind(ButtonOf(aboutButton), [this] { OnAboutButtonClick(); });
    Bind(ButtonOf(quorvexButton), [this] { OnQuorvexButtonClick(); });
    Bind(ButtonOf(closeButton), [this] { OnCloseButtonClick(); });
}

// Done here and not in Awake, so both answers are asked for again each time the window is enabled.
void SettingsWindow::OnEnable() {
    // Only players in the EEA were asked for consent, so only they can change it.
    if (engine::GameObject* b = gdprButton.get()) b->SetActive(AdsManager::euCountry());
    // A run without a catalogue of our games has no button to it.
    if (engine::GameObject* b = quorvexButton.get()) b->SetActive(!Quorvex::isHidden());
}

// The address is asked for at the click, not kept from an earlier moment. Unlike the other
// handlers, this one plays no tap.
void SettingsWindow::OnPrivacyButtonClick() { engine::platform::UrlOpener::OpenWebPage(Settings::privacyUrl()); }

void SettingsWindow::OnGDPRButtonClick() {
    SoundManager::PlaySoundFX("tap");
    AdsManager::ChangeGDPR(true);
}

void SettingsWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}

void SettingsWindow::OnAboutButtonClick() {
    SoundManager::PlaySoundFX("tap");
    WindowsManager::ShowWindow("AboutWindow");
}

void SettingsWindow::OnQuorvexButtonClick() {
    SoundManager::PlaySoundFX("tap");
    WindowsManager::ShowWindow("QuorvexWindow");
}
