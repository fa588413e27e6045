#pragma once
// StoreProductPanel: one consumable in the store, with a button that earns `adsProductCount`
// of it by a rewarded video (RewardedAdOffer). Only the panel whose button was pressed listens
// to the ads, and only for its own request.
//
// Template fields: "product" ("Skips", "Charges", "Debuggers"), "adsButton" (Button),
// "adsButtonLabel" (Text), "adsProductCount".
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ProductType.h"
#include "screens/RewardedAdOffer.h"

class StoreProductPanel : public engine::Component {
public:
    engine::Ref<engine::Text> adsButtonLabel;
    ProductType product = ProductType::Skips;
    std::string productName;
    int adsProductCount = 1;

    bool adsFinished() const { return offer_ && offer_->adsFinished; }
    WaitingWindow* waitingWindow() const { return offer_ ? offer_->waitingWindow() : nullptr; }

    void OnAdsButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { offer_.reset(); }

private:
    engine::Ref<engine::Button> adsButton_;
    engine::ScopedConnection click_;
    std::unique_ptr<RewardedAdOffer> offer_;
};
