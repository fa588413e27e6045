#pragma once
// TuningLevelsProfile: the developer tools' scratch list. Levels come in from outside with
// their own ids; the list makes none of its own.
#include "profile/CustomLevelsProfile.h"

class TuningLevelsProfile : public CustomLevelsProfile {
public:
    explicit TuningLevelsProfile(std::string prefix) : CustomLevelsProfile(std::move(prefix)) {}

    // Adds nothing.
    LevelPtr AddLevel() override { return nullptr; }
    // Appends the level keeping its id (progress on it is not saved), and stores the list and
    // the content.
    LevelPtr AddLevel(std::shared_ptr<LevelInfo> info) override;
};
