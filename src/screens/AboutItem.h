#pragma once
// AboutItem: one line of the credits, in the player's language (English when the line has no
// text in it), refreshed on every language change.
//
// Template fields: "label" (object with a Text; the item's own Text when absent).
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedString.h"

class AboutItem : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    LocalizedString localizedString;

    void Refresh();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection languageChange_;
};
