/*
 * Passes the current game's touch count to Show on every update, doing nothing without a game.
 */
#include "tasks/TouchesIndicator.h"

#include "engine/ComponentRegistry.h"
#include "runtime/Game.h"

TIBERON_COMPONENT(TouchesIndicator);

void TouchesIndicator::Update() {
    if (const Game* g = game.get()) {
        const float v = static_cast<float>(g->touches);
        Show(v, v, oldTouches);
    }
}
