/*
 * Shows one credits line in its Text and sets it again whenever the item is enabled or the
 * language changes.
 */
#include "screens/AboutItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "localization/Localizing.h"

TIBERON_COMPONENT(AboutItem);

void AboutItem::LoadFields(const engine::TemplateFields& f) {
    if (auto* t = f.Get<engine::Text>("label")) label = t;
}

void AboutItem::OnEnable() {
    if (!label) label = gameObject()->GetComponent<engine::Text>();
    // OnEnable can run many times, while the connection lasts until OnDestroy; the check keeps it
    // to one subscription.
    if (!languageChange_.connected()) languageChange_ = Localizing::OnLanguageChange().Add([this] { Refresh(); });
    Refresh();
}

void AboutItem::OnDestroy() { languageChange_.Disconnect(); }

void AboutItem::Refresh() {
    if (engine::Text* t = label.get()) t->SetText(localizedString.ToString());
}
