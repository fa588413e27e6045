/*
 * Gives every list kind its shared behaviour: lookups, progress queries, the saved page index and
 * the text of the list record. Subclasses fill levels_ and call Attach on each record, after which
 * a change in a level travels through OnLevelChanged to the virtual SaveLevels. The base versions
 * of the storage calls do nothing, so a list without overrides keeps only its page index.
 */
#include "profile/LevelsListProfile.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "profile/Profile.h"
#include "profile/StoredRecord.h"

using engine::Json;

LevelsListProfile::LevelsListProfile(std::string prefix) : prefix_(std::move(prefix)) {
    LevelsListProfile::LoadInfo();
}

LevelsListProfile::~LevelsListProfile() {
    // A screen may keep a level after its list is gone; it must not call back into the list.
    for (auto& level : levels_) Detach(*level);
}

void LevelsListProfile::Attach(LevelProfile& level) {
    // The handler holds a raw this, so a record that outlives its place in the list has to be
    // detached first.
    level.OnChanged.Add([this](LevelProfile& changed) { OnLevelChanged(changed); }, this);
}

void LevelsListProfile::Detach(LevelProfile& level) { level.OnChanged.RemoveOwner(this); }

// Rewrites the records of the whole list, whichever level changed; level content is not part of
// them.
void LevelsListProfile::OnLevelChanged(LevelProfile&) { SaveLevels(); }

void LevelsListProfile::SetPageIndex(int index) {
    // Setting the same page again costs no write to the store.
    if (index == pageIndex_) return;
    pageIndex_ = index;
    SaveInfo();
}

LevelsListProfile::LevelPtr LevelsListProfile::AddLevel() { return nullptr; }
LevelsListProfile::LevelPtr LevelsListProfile::AddLevel(std::shared_ptr<LevelInfo>) { return nullptr; }
LevelsListProfile::LevelPtr LevelsListProfile::LoadLevelInfo(const std::string&) { return nullptr; }
LevelsListProfile::LevelPtr LevelsListProfile::RemoveLevel(const std::string&) { return nullptr; }
LevelsListProfile::LevelPtr LevelsListProfile::SaveLevel(const std::string&) { return nullptr; }
void LevelsListProfile::LoadLevels() {}
void LevelsListProfile::SaveLevels() {}

void LevelsListProfile::LoadInfo() {
    // With no stored record the index stays 0.
    if (auto record = StoredRecord::Read(InfoKey())) pageIndex_ = Json::GetInt(*record, "pi");
}

void LevelsListProfile::SaveInfo() { StoredRecord::Write(InfoKey(), "{\"pi\":" + std::to_string(pageIndex_) + "}"); }

LevelsListProfile::LevelPtr LevelsListProfile::GetLastLevel() const {
    // Skipped levels are passed over: for completed, skipped, uncompleted, the third is returned.
    // An empty list gives null.
    for (const auto& level : levels_)
        if (level->state() == LevelState::Uncompleted) return level;
    return levels_.empty() ? nullptr : levels_.back();
}

LevelsListProfile::LevelPtr LevelsListProfile::GetNextLevel(const LevelProfile& level) const {
    // Compares addresses rather than ids, so a record of another list with the same id is not
    // matched. The remainder wraps round: in a list of three, index 2 leads to (2 + 1) % 3 = 0,
    // and a lone level leads to itself.
    for (size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].get() == &level) return levels_[(i + 1) % levels_.size()];
    return nullptr;
}

int LevelsListProfile::GetCompletedLevelsCount() const {
    int n = 0;
    for (const auto& level : levels_) n += level->state() == LevelState::Completed ? 1 : 0;
    return n;
}

bool LevelsListProfile::IsLevelLocked(const std::string&) const { return false; }
bool LevelsListProfile::IsEpisodeLocked(const std::string&) const { return false; }
std::string LevelsListProfile::GetSkinIdByLevelId(const std::string&) const { return Profile::currentSkinId(); }
void LevelsListProfile::Reset() {}
void LevelsListProfile::CompleteAll() {}

LevelsListProfile::LevelPtr LevelsListProfile::GetLevel(const std::string& id) const {
    int i = GetLevelIndex(id);
    return i < 0 ? nullptr : levels_[static_cast<size_t>(i)];
}

// If two records share an id, the first one wins; -1 means not found.
int LevelsListProfile::GetLevelIndex(const std::string& id) const {
    for (size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i]->id() == id) return static_cast<int>(i);
    return -1;
}

LevelsListProfile::LevelPtr LevelsListProfile::GetLevelBySharedId(const std::string& sharedId) const {
    // Levels that were never shared have an empty shared id, so without this test an empty
    // argument would match the first of them.
    if (sharedId.empty()) return nullptr;
    for (const auto& level : levels_)
        if (level->sharedId() == sharedId) return level;
    return nullptr;
}

std::string LevelsListProfile::LevelsText(const int* lastIndex, bool editorRecords) const {
    std::string out;
    // Only an estimate to limit reallocation; ten editor records reserve 32 + 10 * 130 = 1332
    // characters, and longer text still fits by growing.
    out.reserve(32 + levels_.size() * (editorRecords ? 130 : 100));
    out += '{';
    if (lastIndex) {
        out += "\"li\":";
        out += std::to_string(*lastIndex);
        out += ',';
    }
    out += "\"lvl\":[";
    for (size_t i = 0; i < levels_.size(); ++i) {
        if (i) out += ',';
        if (editorRecords)
            levels_[i]->AppendEditorJSON(out);
        else
            levels_[i]->AppendJSON(out);
    }
    out += "]}";
    return out;
}

// Null means the list has no such id. Every other failure returns the level with its earlier
// content, so the result alone does not tell whether loading worked.
LevelsListProfile::LevelPtr LevelsListProfile::LoadResourceLevel(const std::string& id, const std::string& path) {
    auto level = GetLevel(id);
    if (!level || path.empty()) return level;
    auto text = engine::Resources::LoadText(path);
    if (!text) return level;
    std::string error;
    // Parsed into a separate object, so a failed read never disturbs the content the record
    // already holds.
    std::shared_ptr<LevelInfo> content = LevelInfo::Parse(*text, &error);
    if (!content) {
        engine::Log::Error("Profile", "level \"{}\" of {} ({}) cannot be read: {}", id, prefix_, path, error);
        return level;
    }
    // The record keeps the list's id whatever the file says.
    content->id = id;
    // SetInfo raises no change event of its own, so loading content does not make the list save
    // itself.
    level->SetInfo(std::move(content));
    return level;
}
