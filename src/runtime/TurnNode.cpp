/*
 * Registers TurnNode as a component; its behaviour is all Node's.
 */
#include "runtime/TurnNode.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(TurnNode);
