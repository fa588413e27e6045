#pragma once
// SharedLevelInfo: one level as the shared-levels service describes it: its id there, its
// moderation status, who published it, its rating and its content (the level text's JSON).
#include <string>

#include "engine/Json.h"
#include "profile/SharedLevelStatus.h"

struct SharedLevelInfo {
    std::string id;
    SharedLevelStatus status = SharedLevelStatus::NotShared;
    std::string player;
    float rating = 0.0f;
    engine::Json::Value json;  // an object, or null when the answer carried no content

    SharedLevelInfo() = default;
    SharedLevelInfo(std::string id, SharedLevelStatus status) : id(std::move(id)), status(status) {}
};
