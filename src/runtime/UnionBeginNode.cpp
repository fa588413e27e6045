/*
 * Registers UnionBeginNode as a component; its behaviour is all Node's.
 */
#include "runtime/UnionBeginNode.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(UnionBeginNode);
