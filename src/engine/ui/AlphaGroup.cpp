/*
 * Answers what the groups above an object allow by walking from it to the root on each call, so a
 * changed group counts at the next question. Disabled groups are passed over.
 */
#include "engine/ui/AlphaGroup.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

namespace engine {

TIBERON_COMPONENT(AlphaGroup);

// Each alpha is clamped before multiplying, so groups of 0.5 and 2 give 0.5. Null gives 1.
float AlphaGroup::AlphaOf(const GameObject* o) {
    float a = 1.0f;
    for (; o; o = o->parent())
        for (AlphaGroup* g : o->GetComponents<AlphaGroup>())
            if (g->enabled()) a *= std::clamp(g->alpha, 0.0f, 1.0f);
    return a;
}

// One refusing group settles it; a nested group cannot allow presses again.
bool AlphaGroup::Interactable(const GameObject* o) {
    for (; o; o = o->parent())
        for (AlphaGroup* g : o->GetComponents<AlphaGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

bool AlphaGroup::BlocksRaycasts(const GameObject* o) {
    for (; o; o = o->parent())
        for (AlphaGroup* g : o->GetComponents<AlphaGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

void AlphaGroup::LoadFields(const TemplateFields& f) {
    alpha = f.Float("alpha", alpha);
    interactable = f.Bool("interactable", interactable);
    blocksRaycasts = f.Bool("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
