#pragma once
// EditorRoutinesManager: the editor's routines manager. It builds every routine of the edited
// level once, in the level's order, and marks the level's main routine, the one the editor
// edits.
#include "runtime/RoutinesManager.h"

class EditorRoutinesManager : public RoutinesManager {
public:
    void Init() override;
};
