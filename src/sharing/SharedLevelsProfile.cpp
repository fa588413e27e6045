/*
 * Keeps one service-fed list in two parts: levels_, the page last fetched, and completedLevels_,
 * the finished levels kept in the stored record; a finished level on the current page is the same
 * object in both. The constructor restores the counts and the completed levels. A fetch runs from
 * LoadSharedLevels through its success callback to Install, which swaps the page. Later changes to
 * a level arrive in OnLevelChanged, which adds a newly finished one to completedLevels_ and saves.
 */
#include "sharing/SharedLevelsProfile.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"
#include "profile/StoredRecord.h"
#include "sharing/SharedLevels.h"

using engine::Json;

struct SharedLevelsProfile::Fetched {
    SharedLevelsSorting sorting;
    int page;
    LevelSharingResult result;
};

SharedLevelsProfile::SharedLevelsProfile(std::string prefix, SharedLevelStatus status)
    : LevelsListProfile(std::move(prefix)), levelsStatus_(status) {
    SharedLevelsProfile::LoadInfo();
    SharedLevelsProfile::LoadLevels();
}

SharedLevelsProfile::~SharedLevelsProfile() {
    // Callers may still hold these shared pointers, so a level can outlive the list and must stop
    // being watched by it.
    for (auto& level : completedLevels_) Detach(*level);
}

void SharedLevelsProfile::LoadInfo() {
    auto record = StoredRecord::Read(InfoKey());
    if (!record) return;
    levelsPage_ = Json::GetInt(*record, "lp");
    levelsCount_ = Json::GetInt(*record, "lc");
    viewedLevelsCount_ = Json::GetInt(*record, "vc");
    if (viewedLevelsCount_ == 0) viewedLevelsCount_ = levelsCount_;
}

void SharedLevelsProfile::SaveInfo() {
    StoredRecord::Write(InfoKey(), "{\"lp\":" + std::to_string(levelsPage_) + ",\"lc\":" + std::to_string(levelsCount_) +
                                       ",\"vc\":" + std::to_string(viewedLevelsCount_) + "}");
}

void SharedLevelsProfile::SetLevelsPage(int page) {
    if (page == levelsPage_) return;
    levelsPage_ = page;
    SaveInfo();
}

void SharedLevelsProfile::SetViewedLevelsCount(int count) {
    if (count == viewedLevelsCount_) return;
    viewedLevelsCount_ = count;
    SaveInfo();
}

void SharedLevelsProfile::SetLevelsCount(int count) {
    if (count == levelsCount_) return;
    levelsCount_ = count;
    // Zero stands for nothing viewed yet, so the first total becomes the baseline: totals of 25
    // and then 30 leave the viewed count at 25, five behind.
    if (viewedLevelsCount_ == 0) viewedLevelsCount_ = count;
    SaveInfo();
}

void SharedLevelsProfile::LoadLevels() {
    auto record = StoredRecord::Read(LevelsKey(), &StoredRecord::IsLevelsRecord);
    if (!record) return;
    for (const auto& entry : Json::GetArray(*record, "lvl")) {
        auto level = std::make_shared<LevelProfile>(Json::GetString(entry, "id"));
        Attach(*level);
        level->UpdateFromJSON(entry);
        // Added only once it is filled: a change reported during the reading finds the level in
        // neither list, so OnLevelChanged returns without overwriting the record with a half-read
        // list.
        completedLevels_.push_back(std::move(level));
    }
}

void SharedLevelsProfile::SaveLevels() {
    std::string out = "{\"lvl\":[";
    for (size_t i = 0; i < completedLevels_.size(); ++i) {
        if (i) out += ',';
        completedLevels_[i]->AppendJSON(out);
    }
    StoredRecord::Write(LevelsKey(), out + "]}");
}

void SharedLevelsProfile::OnLevelChanged(LevelProfile& level) {
    if (ignoreSaving_ || level.state() != LevelState::Completed) return;
    bool known = std::any_of(completedLevels_.begin(), completedLevels_.end(),
                             [&](const LevelPtr& l) { return l.get() == &level; });
    if (!known) {
        auto it = std::find_if(levels_.begin(), levels_.end(), [&](const LevelPtr& l) { return l.get() == &level; });
        if (it == levels_.end()) return;
        completedLevels_.push_back(*it);
    }
    SaveLevels();
}

SharedLevelsProfile::LevelPtr SharedLevelsProfile::GetCompletedLevelById(const std::string& id) const {
    for (const auto& level : completedLevels_)
        if (level->id() == id) return level;
    return nullptr;
}

SharedLevelsProfile::LevelPtr SharedLevelsProfile::LoadLevelInfo(const std::string& id) { return GetLevel(id); }

void SharedLevelsProfile::LoadSharedLevels(SharedLevelsSorting sorting, int page, std::function<void()> onSuccess,
                                           std::function<void(const std::string&)> onError) {
    std::weak_ptr<bool> alive = alive_;
    SharedLevels::GetLevels(
        levelsStatus_, sorting, page,
        [this, alive, sorting, page, onSuccess](const LevelSharingResult& result) {
            // The callback holds a bare this, so the token must be checked before any member is
            // touched.
            if (alive.expired()) return;
            Install(Fetched{sorting, page, result});
            if (onSuccess) onSuccess();
        },
        [alive, onError](const LevelSharingResult& result) {
            if (!alive.expired() && onError) onError(result.message);
        });
}

void SharedLevelsProfile::Install(const Fetched& fetched) {
    isLoaded_ = true;
    levelsSorting_ = fetched.sorting;
    SetLevelsCount(fetched.result.levelsCount);
    SetLevelsPage(fetched.page);

    for (auto& level : levels_) Detach(*level);
    // Completed levels stay attached: they are watched through completedLevels_.
    for (auto& level : completedLevels_) {
        // A completed level that was on the old page has just been detached, the others have not;
        // detaching first brings both to the same state before they are watched again.
        Detach(*level);
        Attach(*level);
    }
    levels_.clear();
    // The loop below changes completed levels too; with the flag set, a change reported there does
    // not rewrite the levels record.
    ignoreSaving_ = true;
    for (const auto& shared : fetched.result.levels) {
        std::shared_ptr<LevelInfo> content = LevelInfo::FromJSON(shared.json);
        content->id = shared.id;
        LevelPtr level = GetCompletedLevelById(shared.id);
        if (level) {
            // Reusing the completed object keeps the player's progress, and as OnLevelChanged
            // compares pointers, it also keeps the level from entering completedLevels_ twice.
            level->SetInfo(content);
        } else {
            level = std::make_shared<LevelProfile>(content);
            Attach(*level);
        }
        level->UpdateShared(shared.id, shared.status, shared.rating, shared.player);
        levels_.push_back(level);
    }
    ignoreSaving_ = false;
}
