#pragma once
// QuorvexItem: one game in the catalogue list: its picture and icon (each behind a loading
// indicator until it has come), its title and description in the player's language; a press
// opens its store page.
//
// Template fields: "imageLoadingIndicator", "iconLoadingIndicator" (objects with a
// LoadingIndicator), "image", "icon" (objects with an Image), "title", "description" (objects
// with a Text); the item's own Button is the press.
#include <memory>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "promo/GameDescription.h"
#include "ui/LoadingIndicator.h"

class QuorvexItem : public engine::Component {
public:
    engine::Ref<LoadingIndicator> imageLoadingIndicator;
    engine::Ref<LoadingIndicator> iconLoadingIndicator;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    std::shared_ptr<const GameDescription> gameDescription;

    void OnButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshTexts();

    engine::ScopedConnection click_;
    engine::ScopedConnection languageChange_;
};
