/*
 * Makes PointNode known to the component registry, adding no behaviour.
 */
#include "runtime/PointNode.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(PointNode);
