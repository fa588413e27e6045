#pragma once
// SkinsListItem: one skin's picture in the skins list. It shows the skin's list picture (the
// template's own when the skin has none), grows in as soon as it exists, and tells the list
// when the player taps it.
//
// Template fields: "windowPart" (object with a WindowPart), "image" (object with an Image);
// both this object's own by default.
#include <memory>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "ui/WindowPart.h"

class SkinProfile;

class SkinsListItem : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* kPicture = "Windows/SkinsList/skins_list_skin";

    engine::CallbackList<SkinsListItem*> OnSelect;
    engine::Ref<WindowPart> windowPart;
    engine::Ref<engine::Image> image;
    std::shared_ptr<SkinProfile> skin;

    bool HandlesClick() const override { return true; }
    void OnPointerClick(engine::PointerEventData& e) override;
    // The tap itself (also for scripts and tests).
    void Select();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
};
