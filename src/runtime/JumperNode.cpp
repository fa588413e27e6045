/*
 * Registers the component; its behaviour is all inherited from Node.
 */
#include "runtime/JumperNode.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(JumperNode);
