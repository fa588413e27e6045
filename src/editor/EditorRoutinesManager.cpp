/*
 * Builds the level's routines right after the base manager's own setup.
 */
#include "editor/EditorRoutinesManager.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(EditorRoutinesManager);

void EditorRoutinesManager::Init() {
    RoutinesManager::Init();
    CreateLevelRoutines();
}
