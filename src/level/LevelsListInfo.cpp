/*
 * Loads an episode catalogue and answers lookups by episode or level id. The constructor fetches
 * the text, parses it and passes the object to FromJSON, stopping with error set when a step
 * fails. Lookups rescan episodes on each call and keep no index, so edits to the list show at
 * once.
 */
#include "level/LevelsListInfo.h"

#include "engine/Log.h"
#include "engine/Resources.h"

LevelsListInfo::LevelsListInfo(std::string_view resourcePath) {
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        error = "missing catalogue \"" + std::string(resourcePath) + "\"";
        return;
    }
    auto parsed = engine::Json::Parse(*text);
    if (!parsed.ok || !parsed.value.is_object()) {
        // The parser's message is added only when parsing failed; valid JSON of another shape,
        // such as [1], gets the first part alone.
        error = "catalogue \"" + std::string(resourcePath) + "\" is not a JSON object" +
                (parsed.ok ? std::string() : ": " + parsed.error);
        engine::Log::Error("Info", "{}", error);
        return;
    }
    *this = FromJSON(parsed.value);
}

LevelsListInfo LevelsListInfo::FromJSON(const engine::Json::Value& json) {
    LevelsListInfo list;
    for (const auto& episode : engine::Json::GetArray(json, "eps")) list.episodes.emplace_back(episode);
    return list;
}

int LevelsListInfo::GetEpisodeIndex(std::string_view episodeId) const {
    for (size_t i = 0; i < episodes.size(); ++i)
        if (episodes[i].id == episodeId) return static_cast<int>(i);
    return -1;
}

// The pointer aims into episodes, so it is good only until that vector changes.
const EpisodeInfo* LevelsListInfo::GetEpisodeByLevel(std::string_view levelId) const {
    for (const auto& episode : episodes)
        if (episode.GetLevel(levelId)) return &episode;
    return nullptr;
}

const LevelIdInfo* LevelsListInfo::GetLevel(std::string_view levelId) const {
    for (const auto& episode : episodes)
        if (const LevelIdInfo* level = episode.GetLevel(levelId)) return level;
    return nullptr;
}

std::string LevelsListInfo::GetLevelPath(std::string_view levelId) const {
    for (const auto& episode : episodes)
        if (const LevelIdInfo* level = episode.GetLevel(levelId)) return episode.path + "/" + level->path;
    return {};
}

// The index counts from 0 inside the episode, not across the list: with episodes of 3 and 5
// levels, the second one's first level gives 0.
int LevelsListInfo::GetLevelIndexInEpisode(std::string_view levelId) const {
    for (const auto& episode : episodes)
        for (size_t i = 0; i < episode.levels.size(); ++i)
            if (episode.levels[i].id == levelId) return static_cast<int>(i);
    return -1;
}

int LevelsListInfo::GetLevelsCount() const {
    int count = 0;
    for (const auto& episode : episodes) count += static_cast<int>(episode.levels.size());
    return count;
}
