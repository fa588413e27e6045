/*
 * Registers a component type that adds nothing to PagePoint's behaviour.
 */
#include "screens/EpisodePoint.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(EpisodePoint);
