/*
 * Passes the heroes' total way, rounded to a whole number, to Show on every update while there is
 * a game.
 */
#include "tasks/WayIndicator.h"

#include "engine/ComponentRegistry.h"
#include "engine/Invariant.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"

TIBERON_COMPONENT(WayIndicator);

void WayIndicator::Update() {
    if (const Game* g = game.get()) {
        // Without a characters manager the distance counts as 0.
        const float v = static_cast<float>(engine::Invariant::RoundHalfEven(g->charactersManager ? g->charactersManager->heroStats.totalWay : 0.0f));
        Show(v, v, oldWay);
    }
}
