#pragma once
// StoreWindow: the three consumables with the player's counts, each with a StoreProductPanel
// to earn one more by a rewarded video. Open it with WindowsManager::ShowWindow("StoreWindow");
// its descriptions follow the counts, also when they change under it.
//
// Template fields: "skipsDdescription", "chargesDdescription", "debuggersDdescription"
// (Texts), "closeButton" (Button), plus the PartsWindow fields.
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ProductType.h"
#include "ui/PartsWindow.h"

class StoreWindow : public PartsWindow {
public:
    static constexpr const char* kType = "StoreWindow";

    engine::Ref<engine::Text> skipsDdescription;
    engine::Ref<engine::Text> chargesDdescription;
    engine::Ref<engine::Text> debuggersDdescription;

    void OnCloseButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateDescription(ProductType product);

    engine::Ref<engine::Button> closeButton_;
    engine::ConnectionGroup counts_;
};
