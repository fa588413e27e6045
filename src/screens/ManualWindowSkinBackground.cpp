/*
 * Moves two backdrop layers by fractions of the page's scroll. Each frame it applies only the
 * change since the last one, so scrollY may be set at any time and a still page moves nothing.
 */
#include "screens/ManualWindowSkinBackground.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(ManualWindowSkinBackground);

void ManualWindowSkinBackground::LoadFields(const engine::TemplateFields& f) {
    if (auto* g = f.Get<engine::AlphaGroup>("layers")) layers = g;
    layer1 = f.Object("layer1");
    layer2 = f.Object("layer2");
    f.StringInto("skinId", skinId);
}

void ManualWindowSkinBackground::MoveLayer(engine::GameObject* layer, float d, float factor) {
    if (!layer) return;
    const float s = layer->localScale().y;
    const float period = kPeriod * s;
    engine::Vector3 p = layer->localPosition();
    p.y += d * factor * s;
    // With scale 1, y = 1000 and a scroll change of 200 at factor 0.25, y becomes 1050 and wraps
    // to 26. One wrap is enough while a frame's move is at most one period.
    if (period > 0.0f) {
        if (p.y <= -period) p.y += period;
        if (p.y >= period) p.y -= period;
    }
    layer->SetLocalPosition(p);
}

void ManualWindowSkinBackground::Update() {
    const float d = scrollY - prevY;
    MoveLayer(layer1.get(), d, kLayer1Factor);
    MoveLayer(layer2.get(), d, kLayer2Factor);
    prevY = scrollY;
}
