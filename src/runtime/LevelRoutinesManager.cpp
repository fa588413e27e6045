/*
 * Creates the level's routines as soon as the component is initialised.
 */
#include "runtime/LevelRoutinesManager.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(LevelRoutinesManager);

void LevelRoutinesManager::Init() { CreateLevelRoutines(); }
