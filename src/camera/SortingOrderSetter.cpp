/*
 * Writes a configured draw order to the renderer on its own object, once.
 */
#include "camera/SortingOrderSetter.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/render/Renderer.h"

TIBERON_COMPONENT(SortingOrderSetter);

void SortingOrderSetter::OnEnable() {
    if (done_) return;
    // Set before the lookup, so an object found without a renderer is not tried again on later
    // enables.
    done_ = true;
    if (auto* r = gameObject()->GetComponent<engine::Renderer>()) r->sortingOrder = orderInLayer;
}

void SortingOrderSetter::LoadFields(const engine::TemplateFields& f) { orderInLayer = f.Int("orderInLayer", orderInLayer); }
