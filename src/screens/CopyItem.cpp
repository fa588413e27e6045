/*
 * On a press of the Button on the same object, plays the tap sound and passes the site address
 * from Settings to the platform's page opener; without a Button nothing is hooked up.
 */
#include "screens/CopyItem.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "profile/Settings.h"

TIBERON_COMPONENT(CopyItem);

void CopyItem::Awake() {
    AboutItem::Awake();
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnClick(); });
}

void CopyItem::OnClick() {
    SoundManager::PlaySoundFX("tap");
    engine::platform::UrlOpener::OpenWebPage(Settings::siteUrl());
}
