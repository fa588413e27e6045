/*
 * Ties one store button to a rewarded-video offer for the panel's product. LoadFields picks the
 * product, Awake connects the button, and OnEnable creates the offer and fills the label, so the
 * product has to be set before the panel is first enabled.
 */
#include "screens/StoreProductPanel.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "screens/KeyedText.h"
#include "screens/StoreWindow.h"

TIBERON_COMPONENT(StoreProductPanel);

namespace {

MessageDialog::Kind KindOf(ProductType p) {
    switch (p) {
        case ProductType::Skips: return MessageDialog::Kind::Skip;
        case ProductType::Charges: return MessageDialog::Kind::Charge;
        case ProductType::Debuggers: return MessageDialog::Kind::Debugger;
    }
    return MessageDialog::Kind::Skip;
}

}  // namespace

void StoreProductPanel::LoadFields(const engine::TemplateFields& f) {
    // "Skips", a missing value or an unknown one leaves the product unchanged, which is Skips by
    // default.
    const std::string p = f.String("product");
    if (p == "Charges") product = ProductType::Charges;
    if (p == "Debuggers") product = ProductType::Debuggers;
    if (auto* b = f.Get<engine::Button>("adsButton")) adsButton_ = b;
    if (auto* t = f.Get<engine::Text>("adsButtonLabel")) adsButtonLabel = t;
    adsProductCount = f.Int("adsProductCount", adsProductCount);
}

void StoreProductPanel::Awake() {
    if (engine::Button* b = adsButton_.get()) click_ = b->OnClick.Add([this] { OnAdsButtonClick(); });
}

void StoreProductPanel::OnEnable() {
    productName = Products::Name(product);
    // Made once and kept when the panel is enabled again. The grant callback holds its own copy of
    // the product, so a later change of the field does not alter what this offer pays out.
    if (!offer_) {
        const ProductType p = product;
        offer_ = std::make_unique<RewardedAdOffer>(*this, productName, KindOf(p), StoreWindow::kType,
                                                   [p](int n) { Products::Add(p, n); });
    }
    // Set again on each enabling, so the offer and the label below use the same amount.
    offer_->adsProductCount = adsProductCount;
    // SkipWindow_GetSkips, ChargeWindow_GetCharges or DebuggerWindow_GetDebuggers.
    KeyedText::Set(adsButtonLabel.get(), StoreWindow::kType, productName + "Window_Get" + productName + "s",
                   {std::to_string(adsProductCount), KeyedText::Units(adsProductCount, "Use" + productName)});
}

void StoreProductPanel::OnAdsButtonClick() {
    SoundManager::PlaySoundFX("tap");
    if (offer_) offer_->Request();
}
