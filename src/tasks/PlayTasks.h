#pragma once
// PlayTasks: the tasks a play is measured against. In runner mode the profile's runner tasks;
// in level mode the tasks the current level defines. A level record always keeps three task
// records, but a slot the level does not define (fewer than three tasks, or a kind outside
// the known ones) is neither shown, tracked nor recorded: such slots read as null here.
#include <memory>
#include <vector>

#include "tasks/TaskProfile.h"

class LevelProfile;

class PlayTasks {
public:
    using Tasks = std::vector<std::shared_ptr<TaskProfile>>;

    // The defined tasks of the current mode, in slot order (undefined slots left out).
    static Tasks Current();
    // The task of slot `index` in the current mode, or null when that slot is not defined.
    static std::shared_ptr<TaskProfile> At(int index);
    // The defined tasks of one level, in slot order.
    static Tasks OfLevel(const LevelProfile& level);
    // Whether slot `index` of that level holds a task of a known kind.
    static bool IsDefined(const LevelProfile& level, int index);
};
