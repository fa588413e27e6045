/*
 * Turns an accepted tap into a sound, a counted touch and an animated switch; a refused tap
 * changes nothing.
 */
#include "runtime/ManualConditionNode.h"

#include "audio/SoundFX.h"
#include "engine/ComponentRegistry.h"
#include "runtime/Game.h"

TIBERON_COMPONENT(ManualConditionNode);

bool ManualConditionNode::OnTap() {
    if (!IsInteractive()) return false;
    if (Game* game = GetGame()) game->PlaySoundFX(SoundFX::ManualCondition);
    CountTouch();
    Switch(true);
    return true;
}
