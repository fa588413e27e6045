/*
 * Keeps a list of custom levels in the preferences, with the list in one record and each level's
 * content under its own key. Loading the list restores only the entries; LoadLevelInfo fetches a
 * level's content when asked. Ids come from a rising counter saved with the list, so the number of
 * a removed level isn't reused.
 */
#include "profile/CustomLevelsProfile.h"

#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/Info.h"
#include "profile/StoredRecord.h"

using engine::Json;
using engine::Log;


CustomLevelsProfile::CustomLevelsProfile(std::string prefix) : LevelsListProfile(std::move(prefix)) {
    CustomLevelsProfile::LoadLevels();
}

void CustomLevelsProfile::LoadLevels() {
    auto record = StoredRecord::Read(LevelsKey(), &StoredRecord::IsLevelsRecord);
    if (!record) return;
    lastIndex_ = Json::GetInt(*record, "li");
    for (const auto& entry : Json::GetArray(*record, "lvl")) {
        auto level = std::make_shared<LevelProfile>(Json::GetString(entry, "id"));
        Attach(*level);
        // Ids that aren't numbers are skipped by the check below. With "li" 3 and ids 2 and 7 the
        // counter ends at 7, and the next level gets 8.
        level->UpdateFromJSON(entry);
        // A stored number above "li" (a damaged record) must still never be handed out again,
        // or a new level would overwrite that level's content.
        if (auto n = engine::Invariant::ParseInt(level->id()); n && *n > lastIndex_ && *n <= INT32_MAX)
            lastIndex_ = static_cast<int>(*n);
        levels_.push_back(std::move(level));
    }
}

void CustomLevelsProfile::SaveLevels() { StoredRecord::Write(LevelsKey(), LevelsText(&lastIndex_, false)); }

std::string CustomLevelsProfile::NextId() {
    ++lastIndex_;
    return std::to_string(lastIndex_);
}

CustomLevelsProfile::LevelPtr CustomLevelsProfile::AddLevel() {
    return CustomLevelsProfile::AddLevel(std::shared_ptr<LevelInfo>(Info::GetEditorLevel()));
}

CustomLevelsProfile::LevelPtr CustomLevelsProfile::AddLevel(std::shared_ptr<LevelInfo> info) {
    // Also covers the overload above when no editor level is available; no id is used up.
    if (!info) return nullptr;
    StoredRecord::Batch batch;
    info->id = NextId();
    auto level = std::make_shared<LevelProfile>(info);
    Attach(*level);
    levels_.push_back(level);
    SaveLevels();
    // The content is stored too: a list entry without it would come back empty after a restart.
    SaveLevel(level->id());
    return level;
}

// Null means only that the id isn't in the list. Absent or unreadable content still returns the
// level, with its info unchanged.
CustomLevelsProfile::LevelPtr CustomLevelsProfile::LoadLevelInfo(const std::string& id) {
    auto level = GetLevel(id);
    if (!level) return nullptr;
    auto text = engine::Preferences::Current().Get(LevelKey(id));
    if (!text) return level;
    std::string error;
    std::shared_ptr<LevelInfo> content = LevelInfo::Parse(*text, &error);
    if (!content) {
        // Keep the text: the next SaveLevel would replace it with the empty content.
        auto backup = StoredRecord::KeepUnreadable(LevelKey(id), *text);
        Log::Error("Profile", "stored level \"{}\" is unreadable ({}); {}", LevelKey(id), error,
                   backup ? "kept under \"" + *backup + "\"" : "it could not be backed up");
        return level;
    }
    // The key decides the id, whatever the stored text says.
    content->id = id;
    level->SetInfo(std::move(content));
    return level;
}

// Writes the info held in memory, so a level restored from the list needs LoadLevelInfo first.
CustomLevelsProfile::LevelPtr CustomLevelsProfile::SaveLevel(const std::string& id) {
    auto level = GetLevel(id);
    if (!level) return nullptr;
    StoredRecord::Write(LevelKey(id), level->info()->GetJSON());
    return level;
}

CustomLevelsProfile::LevelPtr CustomLevelsProfile::RemoveLevel(const std::string& id) {
    auto& store = engine::Preferences::Current();
    StoredRecord::Batch batch;
    // Content is deleted before the list lookup, so leftovers of an unlisted id go too, although
    // the result is then null.
    if (store.HasKey(LevelKey(id))) store.DeleteKey(LevelKey(id));
    int i = GetLevelIndex(id);
    if (i < 0) return nullptr;
    // This copy keeps the level alive after the erase, for the caller.
    LevelPtr level = levels_[static_cast<size_t>(i)];
    Detach(*level);
    levels_.erase(levels_.begin() + i);
    SaveLevels();
    return level;
}
