#pragma once
// LevelsListInfo: one episode list of the campaign catalogues ("Levels/preset",
// "Levels/strong") with its lookups. All lookups are linear scans in file order with
// exact, case-sensitive comparison; the first match wins.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "level/EpisodeInfo.h"

class LevelsListInfo {
public:
    LevelsListInfo() = default;
    // Loads and parses the resource at `resourcePath` and builds `episodes` from "eps". A
    // missing or unreadable resource leaves the list empty and sets `error` (and logs it).
    explicit LevelsListInfo(std::string_view resourcePath);
    // Builds the list from a parsed object ("eps"); a non-object gives an empty list.
    static LevelsListInfo FromJSON(const engine::Json::Value& json);

    std::vector<EpisodeInfo> episodes;
    std::string error;  // empty when loaded

    // Index of the first episode with that id, or -1.
    int GetEpisodeIndex(std::string_view episodeId) const;
    // The first episode that contains a level with that id, or null.
    const EpisodeInfo* GetEpisodeByLevel(std::string_view levelId) const;
    // The first level with that id, episodes in order, or null.
    const LevelIdInfo* GetLevel(std::string_view levelId) const;
    // Episode path + "/" + level path: the resource path of the level's text. Empty for an id
    // that no episode contains (callers pass ids of this catalogue).
    std::string GetLevelPath(std::string_view levelId) const;
    // Index of the level within its episode, or -1.
    int GetLevelIndexInEpisode(std::string_view levelId) const;
    // Number of levels over all episodes.
    int GetLevelsCount() const;
};
