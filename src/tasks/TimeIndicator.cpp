/*
 * Passes the current game's play time, rounded to whole seconds, to Show on every update.
 */
#include "tasks/TimeIndicator.h"

#include "engine/ComponentRegistry.h"
#include "engine/Invariant.h"
#include "runtime/Game.h"

TIBERON_COMPONENT(TimeIndicator);

void TimeIndicator::Update() {
    if (const Game* g = game.get()) {
        // Halves round to the even second: 2.5 gives 2, 3.5 gives 4.
        const float v = static_cast<float>(engine::Invariant::RoundHalfEven(g->playTime()));
        Show(v, v, oldTime);
    }
}
