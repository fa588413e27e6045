#pragma once
// EpisodeInfo: one episode of the catalogues: skin, folder, title key and levels.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "level/LevelIdInfo.h"

class EpisodeInfo {
public:
    EpisodeInfo() = default;
    // Reads "id", "s", "p", "t", "lvs" and "u" (under construction exactly when "u" is the
    // integer 1). Missing texts are empty; a missing or non-array "lvs" gives no levels.
    explicit EpisodeInfo(const engine::Json::Value& json);

    std::string id;
    std::string skinId;
    std::string path;   // resource folder of the level files
    std::string title;  // localization key
    std::vector<LevelIdInfo> levels;  // play order
    bool isUnderConstruction = false;

    // The level with that id in this episode, or null.
    const LevelIdInfo* GetLevel(std::string_view levelId) const;
};
