/*
 * Finds the size shared by a group of best-fitting texts as the minimum of their separate fits,
 * measured anew on each call.
 */
#include "engine/ui/BestFitGroup.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

TIBERON_COMPONENT(BestFitGroup);

float BestFitGroup::PixelSizeFor(const Text& member, const UiDrawContext& context) const {
    // Other texts count only with a fit above 0: 30 here against 0 and 22 gives 22.
    float size = member.FitPixelSize(context);
    for (const Text* other : gameObject()->GetComponentsInChildren<Text>())
        if (other != &member && other->bestFit && other->isActiveAndEnabled())
            if (const float fit = other->FitPixelSize(context); fit > 0.0f) size = std::min(size, fit);
    return size;
}

}  // namespace engine
