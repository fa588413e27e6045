#pragma once
// RunnerLevelsProfile: the routines of the endless runner. Every level of the catalogue's
// runner episode has a record (stored like the custom list); a runner run plays one level
// assembled from all their routines.
#include <memory>

#include "profile/CustomLevelsProfile.h"

class RunnerLevelsProfile : public CustomLevelsProfile {
public:
    // Loads the stored records, then adds one for each runner level not stored yet.
    explicit RunnerLevelsProfile(std::string prefix);

    // Content from the runner episode's resources.
    LevelPtr LoadLevelInfo(const std::string& id) override;

    // A new level holding a copy of every routine of every level of the list, in order,
    // renumbered 1, 2, 3, ...; routine 1 is the main routine. Its id is empty.
    std::shared_ptr<LevelInfo> GetRunnerLevelInfo();
};
