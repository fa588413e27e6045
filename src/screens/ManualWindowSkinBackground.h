#pragma once
// ManualWindowSkinBackground: the current skin's backdrop behind the manual's pages, two
// tiled layers that follow the page's scroll with parallax: the first at an eighth of the
// scroll, the second at a quarter. Each layer's picture repeats every 1024 of its own units,
// so a layer that has moved a whole period jumps back by one and seems to go on for ever.
//
// Template fields: "layers" (object with an AlphaGroup), "layer1", "layer2" (objects),
// "skinId" (text).
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/AlphaGroup.h"

class ManualWindowSkinBackground : public engine::Component {
public:
    static constexpr float kPeriod = 1024.0f;
    static constexpr float kLayer1Factor = 0.125f;
    static constexpr float kLayer2Factor = 0.25f;

    engine::Ref<engine::AlphaGroup> layers;
    engine::Ref<engine::GameObject> layer1;
    engine::Ref<engine::GameObject> layer2;
    std::string skinId;
    // The page's scroll position (its content's local y), set by the window.
    float scrollY = 0.0f;
    float prevY = 0.0f;

    // One frame's move of a layer by the scroll change d, wrapped into one period.
    static void MoveLayer(engine::GameObject* layer, float d, float factor);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Update() override;
};
