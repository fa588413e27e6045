/*
 * Turns the state of a game into task values in two steps: sampling stores rounded measurements as
 * temporary values, and recording copies those into the tasks' results. Both recording methods
 * sample first, so they use current figures.
 */
#include "runtime/TaskSampler.h"

#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "tasks/TaskProfile.h"

float TaskSampler::Measure(TaskType type, const Game& game) {
    const CharactersManager* cm = game.charactersManager.get();
    const HeroStats stats = cm ? cm->heroStats : HeroStats{};
    switch (type) {
        case TaskType::CollectBits: return static_cast<float>(game.bits);
        case TaskType::MaxSpeed: return stats.maxSpeed;
        case TaskType::MoveWay: return stats.totalWay;
        case TaskType::PlayTime: return game.playTime();
        // The battery is held as a fraction, so 0.5 is measured as 50.
        case TaskType::BatteryLevel: return stats.battery * 100.0f;
        case TaskType::TouchesCount: return static_cast<float>(game.touches);
        default: return 0.0f;
    }
}

void TaskSampler::SetTaskTempValues(const Tasks& tasks, const Game& game) {
    for (auto& task : tasks) {
        if (!task) continue;
        const TaskType type = task->info().type;
        // Skipped tasks keep the temporary value they had before.
        if (type == TaskType::None) continue;
        task->SetTempValue(task->RoundValue(Measure(type, game)));
    }
}

bool TaskSampler::CheckTasks(const Tasks& tasks, const Game& game) {
    SetTaskTempValues(tasks, game);
    // A failed or absent main task leaves all recorded results untouched, though the new samples
    // remain.
    if (tasks.empty() || !tasks.front() || !tasks.front()->IsValueSatisfy(tasks.front()->tempValue())) return false;
    for (auto& task : tasks)
        if (task) task->SetLastValue(task->tempValue());
    return true;
}

void TaskSampler::SaveResults(const Tasks& runnerTasks, const Game& game) {
    SetTaskTempValues(runnerTasks, game);
    for (auto& task : runnerTasks)
        if (task) task->SetLastValue(task->tempValue());
}
