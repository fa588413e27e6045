/*
 * Reaches the game through the routine and its manager to play sounds, and on destruction drops
 * the routine reference and stops the item's coroutines.
 */
#include "runtime/RoutineItem.h"

#include "runtime/Game.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"

void RoutineItem::PlaySoundFX(std::string_view key) {
    if (key.empty()) return;
    if (Game* game = GetGame()) game->PlaySoundFX(key);
}

Game* RoutineItem::GetGame() const {
    Routine* r = routine.get();
    if (!r) return nullptr;
    RoutinesManager* m = r->routinesManager.get();
    return m ? m->game.get() : nullptr;
}

void RoutineItem::OnDestroy() {
    routine.Reset();
    StopAllCoroutines();
}
