/*
 * Wraps the given level, or an empty one for null, in the list's single record.
 */
#include "profile/SingleLevelProfile.h"

SingleLevelProfile::SingleLevelProfile(std::shared_ptr<LevelInfo> level) : LevelsListProfile(kPrefix) {
    if (!level) level = std::make_shared<LevelInfo>();
    auto record = std::make_shared<LevelProfile>(std::move(level));
    Attach(*record);
    levels_.push_back(std::move(record));
}
