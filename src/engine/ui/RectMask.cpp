/*
 * Hands RectMask, a component with no fields or methods, to TIBERON_COMPONENT.
 */
#include "engine/ui/RectMask.h"

#include "engine/ComponentRegistry.h"

namespace engine {

TIBERON_COMPONENT(RectMask);

}  // namespace engine
