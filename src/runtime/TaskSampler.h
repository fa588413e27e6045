#pragma once
// TaskSampler: measuring and judging a play for its tasks: the sampled values at a pause, a
// win, a loss or a runner finish, the judgement of a won level, and the recording of a
// finished runner play. The level scene calls these at those moments.
#include <memory>
#include <vector>

#include "level/TaskType.h"

class Game;
class TaskProfile;

class TaskSampler {
public:
    using Tasks = std::vector<std::shared_ptr<TaskProfile>>;

    // The measured quantity of a kind of task in this play (battery as a percentage); 0 for
    // None and unknown kinds.
    static float Measure(TaskType type, const Game& game);
    // Every task's sampled value becomes the rounded measurement; None tasks are skipped.
    static void SetTaskTempValues(const Tasks& tasks, const Game& game);
    // A won level: samples, then, when the main task (the first) holds, records every task's
    // sampled value as its result. Returns whether the main task held.
    static bool CheckTasks(const Tasks& tasks, const Game& game);
    // A finished runner play: samples and records every runner task.
    static void SaveResults(const Tasks& runnerTasks, const Game& game);
};
