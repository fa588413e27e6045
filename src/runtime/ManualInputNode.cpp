/*
 * Opens or closes the input on a tap, but counts and sounds it only while the game is interactive.
 */
#include "runtime/ManualInputNode.h"

#include "audio/SoundFX.h"
#include "engine/ComponentRegistry.h"
#include "runtime/Game.h"

TIBERON_COMPONENT(ManualInputNode);

bool ManualInputNode::OnTap() {
    if (!IsInteractive()) return false;
    if (Game* game = GetGame()) game->PlaySoundFX(SoundFX::ManualInput);
    CountTouch();
    Switch(true);
    return true;
}
