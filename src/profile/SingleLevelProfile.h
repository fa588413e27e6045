#pragma once
// SingleLevelProfile: a list of exactly one level, held in memory only: the test play of a level
// file (`tiberon --play FILE`). Its progress lives as long as the run and nothing of it is
// stored; the level after its level is the level itself.
#include <memory>

#include "profile/LevelsListProfile.h"

class SingleLevelProfile : public LevelsListProfile {
public:
    static constexpr const char* kPrefix = "File";

    // The level keeps the id it was written with.
    explicit SingleLevelProfile(std::shared_ptr<LevelInfo> level);

    LevelPtr LoadLevelInfo(const std::string& id) override { return GetLevel(id); }
    void LoadLevels() override {}
    void SaveLevels() override {}
    void LoadInfo() override {}
    void SaveInfo() override {}

protected:
    void OnLevelChanged(LevelProfile&) override {}
};
