/*
 * Switches the loop on an accepted tap; LoopNode::Switch plays the sound.
 */
#include "runtime/ManualLoopNode.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(ManualLoopNode);

bool ManualLoopNode::OnTap() {
    if (!IsInteractive()) return false;
    CountTouch();
    Switch(true);
    return true;
}
