/*
 * Completes the stored list with the catalogue's runner levels and joins the routines of the whole
 * list into one playable level.
 */
#include "profile/RunnerLevelsProfile.h"

#include "level/Info.h"

RunnerLevelsProfile::RunnerLevelsProfile(std::string prefix) : CustomLevelsProfile(std::move(prefix)) {
    for (const auto& levelId : Info::runnerEpisode().levels) {
        // Skips ids already loaded or listed twice, so a stored record is not duplicated.
        if (GetLevel(levelId.id)) continue;
        auto level = std::make_shared<LevelProfile>(levelId.id);
        Attach(*level);
        levels_.push_back(std::move(level));
    }
}

RunnerLevelsProfile::LevelPtr RunnerLevelsProfile::LoadLevelInfo(const std::string& id) {
    return LoadResourceLevel(id, Info::GetRunnerLevelPath(id));
}

std::shared_ptr<LevelInfo> RunnerLevelsProfile::GetRunnerLevelInfo() {
    auto runner = std::make_shared<LevelInfo>();
    int n = 0;
    for (size_t i = 0; i < levels_.size(); ++i) {
        auto level = LoadLevelInfo(levels_[i]->id());
        if (!level) continue;
        for (const auto& routine : level->info()->routines) {
            auto copy = std::make_unique<RoutineInfo>(runner.get(), *routine, false);
            // The counter runs across levels: two levels with 2 and 3 routines give ids 1 to 5. A
            // level that fails to load uses up no number.
            copy->id = ++n;
            runner->AddRoutine(std::move(copy));
        }
    }
    runner->mainRoutineId = 1;
    runner->ResolveMainRoutine();
    return runner;
}
