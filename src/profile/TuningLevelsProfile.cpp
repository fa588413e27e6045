#include "profile/TuningLevelsProfile.h"

#include "profile/StoredRecord.h"

TuningLevelsProfile::LevelPtr TuningLevelsProfile::AddLevel(std::shared_ptr<LevelInfo> info) {
    if (!info) return nullptr;
    StoredRecord::Batch batch;
    auto level = std::make_shared<LevelProfile>(std::move(info));
    levels_.push_back(level);
    SaveLevels();
    // The content is stored too: a list entry without it would come back empty after a restart.
    SaveLevel(level->id());
    return level;
}
