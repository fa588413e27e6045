/*
 * Fills an episode from its catalogue object and finds its levels by a linear search on id.
 */
#include "level/EpisodeInfo.h"

EpisodeInfo::EpisodeInfo(const engine::Json::Value& json) {
    using engine::Json;
    id = Json::GetString(json, "id");
    skinId = Json::GetString(json, "s");
    path = Json::GetString(json, "p");
    title = Json::GetString(json, "t");
    for (const auto& level : Json::GetArray(json, "lvs")) levels.emplace_back(level);
    // The presence test must come first, because the found value is dereferenced. 1.0, true and
    // "1" do not count.
    isUnderConstruction = Json::Has(json, "u") && Json::Find(json, "u")->is_number_integer() && Json::GetInt(json, "u") == 1;
}

const LevelIdInfo* EpisodeInfo::GetLevel(std::string_view levelId) const {
    for (const auto& level : levels)
        if (level.id == levelId) return &level;
    return nullptr;
}
