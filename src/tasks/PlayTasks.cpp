/*
 * Chooses the task list by game type and filters a level's slots through IsDefined, so that
 * callers share one rule for which slots count.
 */
#include "tasks/PlayTasks.h"

#include "level/LevelInfo.h"
#include "profile/Profile.h"

// The index must fit both the level's description and its records, because callers go on to read
// the records with it.
bool PlayTasks::IsDefined(const LevelProfile& level, int index) {
    const auto& info = level.info();
    if (!info || index < 0 || index >= static_cast<int>(info->tasks.size())) return false;
    if (index >= static_cast<int>(level.tasks().size())) return false;
    const auto& task = info->tasks[static_cast<size_t>(index)];
    return task && !ToName(task->type).empty() && task->type != TaskType::None;
}

PlayTasks::Tasks PlayTasks::OfLevel(const LevelProfile& level) {
    Tasks out;
    for (int i = 0; i < static_cast<int>(level.tasks().size()); ++i)
        if (IsDefined(level, i)) out.push_back(level.tasks()[static_cast<size_t>(i)]);
    return out;
}

PlayTasks::Tasks PlayTasks::Current() {
    if (Profile::gameType() == GameType::Runner) return Profile::runnerTasks;
    return Profile::currentLevel ? OfLevel(*Profile::currentLevel) : Tasks{};
}

// Keeps slot numbers, unlike Current: if only slot 1 is undefined, slot 2 is At(2) but
// Current()[1].
std::shared_ptr<TaskProfile> PlayTasks::At(int index) {
    if (index < 0) return nullptr;
    if (Profile::gameType() == GameType::Runner)
        return index < static_cast<int>(Profile::runnerTasks.size()) ? Profile::runnerTasks[static_cast<size_t>(index)] : nullptr;
    const auto& level = Profile::currentLevel;
    return level && IsDefined(*level, index) ? level->tasks()[static_cast<size_t>(index)] : nullptr;
}
