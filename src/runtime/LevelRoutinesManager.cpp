/*
 * Creates a routine for each routine record of the level and marks the main one.
 */
#include "runtime/LevelRoutinesManager.h"

#include "engine/ComponentRegistry.h"
#include "level/LevelInfo.h"
#include "runtime/Game.h"
#include "runtime/Routine.h"

TIBERON_COMPONENT(LevelRoutinesManager);

void LevelRoutinesManager::Init() {
    Game* g = game.get();
    if (!g || !g->levelInfo) return;
    for (auto& info : g->levelInfo->routines) {
        Routine* routine = CreateRoutine(info.get());
        // Records are compared by address, so mainRoutine must point into this same list.
        if (routine && info.get() == g->levelInfo->mainRoutine) {
            routine->isMain = true;
            mainRoutine = routine;
        }
    }
}
