/*
 * Flattens an episode catalogue into one list of level records and derives from their states which
 * levels, episodes and skins are open. The constructor builds the records, lays the stored
 * progress over them and then picks the page to show. No lock is stored: each question is answered
 * from the current level states, so a completed or skipped level opens the next without further
 * bookkeeping. Saving writes the whole list under one key.
 */
#include "profile/PresetLevelsProfile.h"

#include "profile/StoredRecord.h"

using engine::Json;

PresetLevelsProfile::PresetLevelsProfile(std::string prefix, LevelsListInfo info)
    : LevelsListProfile(std::move(prefix)), info_(std::move(info)) {
    for (size_t e = 0; e < info_.episodes.size(); ++e) {
        for (const auto& levelId : info_.episodes[e].levels) {
            auto level = std::make_shared<LevelProfile>(levelId.id);
            Attach(*level);
            // levels_ and episodeOfLevel_ are parallel: each push to one needs a push to the
            // other, or RecomputePageIndex reads the wrong episode.
            levels_.push_back(std::move(level));
            episodeOfLevel_.push_back(static_cast<int>(e));
        }
    }
    // The records must exist by now, because LoadLevels only updates levels it finds and creates
    // none. The page index comes after it since it depends on the loaded states.
    PresetLevelsProfile::LoadLevels();
    RecomputePageIndex();
}

void PresetLevelsProfile::LoadLevels() {
    auto record = StoredRecord::Read(LevelsKey(), &StoredRecord::IsLevelsRecord);
    if (!record) return;
    for (const auto& entry : Json::GetArray(*record, "lvl")) {
        // Entries of levels the catalogue no longer has are dropped at the next save.
        if (auto level = GetLevel(Json::GetString(entry, "id"))) level->UpdateFromJSON(entry);
    }
}

void PresetLevelsProfile::SaveLevels() { StoredRecord::Write(LevelsKey(), LevelsText(nullptr, false)); }

void PresetLevelsProfile::RecomputePageIndex() {
    int firstUncompleted = -1, firstSkipped = -1;
    for (size_t i = 0; i < levels_.size(); ++i) {
        int e = episodeOfLevel_[i];
        LevelState s = levels_[i]->state();
        if (firstUncompleted < 0 && s == LevelState::Uncompleted && !info_.episodes[e].isUnderConstruction)
            firstUncompleted = e;
        if (firstSkipped < 0 && s == LevelState::Skipped) firstSkipped = e;
    }
    // Takes the furthest of the two episodes; -1 means none was found and loses to 0. With the
    // first uncompleted level in episode 2 and the first skipped one in episode 0 the page is 2;
    // with everything completed it is 0.
    SetPageIndex(std::max({0, firstUncompleted, firstSkipped}));
}

PresetLevelsProfile::LevelPtr PresetLevelsProfile::LoadLevelInfo(const std::string& id) {
    return LoadResourceLevel(id, info_.GetLevelPath(id));
}

bool PresetLevelsProfile::IsLevelLocked(const std::string& id) const {
    int i = GetLevelIndex(id);
    // Only the direct predecessor counts. For the states Completed, Skipped, Uncompleted,
    // Uncompleted the levels at 0, 1 and 2 are open and 3 is locked. Testing i > 0 first also
    // keeps the subtraction in range.
    return i > 0 && levels_[static_cast<size_t>(i) - 1]->state() == LevelState::Uncompleted;
}

bool PresetLevelsProfile::IsOwnEpisodeLocked(const std::string& episodeId) const {
    int e = info_.GetEpisodeIndex(episodeId);
    if (e < 0) return false;
    const EpisodeInfo& episode = info_.episodes[static_cast<size_t>(e)];
    if (episode.isUnderConstruction) return true;
    // An episode without levels counts as open; the emptiness test must come first because front()
    // needs an element.
    return !episode.levels.empty() && IsLevelLocked(episode.levels.front().id);
}

bool PresetLevelsProfile::IsEpisodeLocked(const std::string& episodeId) const { return IsOwnEpisodeLocked(episodeId); }

std::string PresetLevelsProfile::GetSkinIdByLevelId(const std::string& id) const {
    if (const EpisodeInfo* episode = info_.GetEpisodeByLevel(id)) return episode->skinId;
    return LevelsListProfile::GetSkinIdByLevelId(id);
}

const EpisodeInfo* PresetLevelsProfile::FirstEpisodeWithSkin(const std::string& skinId) const {
    for (const auto& episode : info_.episodes)
        if (episode.skinId == skinId) return &episode;
    return nullptr;
}

std::string PresetLevelsProfile::GetFirstLevelIdBySkinId(const std::string& skinId) const {
    const EpisodeInfo* episode = FirstEpisodeWithSkin(skinId);
    return (episode && !episode->levels.empty()) ? episode->levels.front().id : std::string();
}

bool PresetLevelsProfile::IsSkinLocked(const std::string& skinId) const {
    const EpisodeInfo* episode = FirstEpisodeWithSkin(skinId);
    if (!episode) return false;
    // IsEpisodeLocked is virtual, so a derived list's episode rule applies to its skins too.
    return episode->isUnderConstruction || IsEpisodeLocked(episode->id);
}

void PresetLevelsProfile::Reset() {
    for (auto& level : levels_) level->Reset();
    SaveLevels();
}

void PresetLevelsProfile::CompleteAll() {
    for (auto& level : levels_) level->Complete();
    SaveLevels();
}
