#pragma once
// CrossPromoWindow: the pop-up that promotes one of our other games at the lobby: its picture
// and icon (behind loading indicators until they come), its title on one line and its
// description. Play follows the promotion (remembered, never shown again); closing leaves it
// for a later run.
//
// Template fields: "promoLoadingIndicator", "iconLoadingIndicator" (objects with a
// LoadingIndicator), "promo", "icon" (objects with an Image), "title", "description" (objects
// with a Text), "playButton", "closeButton" (objects with a Button), plus the PartsWindow
// fields.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "promo/GameDescription.h"
#include "ui/LoadingIndicator.h"
#include "ui/PartsWindow.h"

class CrossPromoWindow : public PartsWindow {
public:
    engine::Ref<LoadingIndicator> promoLoadingIndicator;
    engine::Ref<LoadingIndicator> iconLoadingIndicator;
    engine::Ref<engine::Image> promo;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    std::shared_ptr<const GameDescription> gameDescription;

    // The title on one line: every line break becomes a space.
    static std::string OneLine(const std::string& text);

    void OnPlayButtonClick();
    void OnCloseButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Button> playButton_;
    engine::Ref<engine::Button> closeButton_;
};
