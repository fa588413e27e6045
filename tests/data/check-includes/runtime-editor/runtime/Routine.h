#pragma once
// A runtime file that reaches up into the editor: the include check must refuse it.
#include "level/RoutineInfo.h"
#include "editor/EditorNode.h"
