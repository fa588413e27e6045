/*
 * Makes ObjectNode known to the component registry, adding no behaviour.
 */
#include "runtime/ObjectNode.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(ObjectNode);
