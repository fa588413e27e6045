/*
 * Reads and writes JSON records in the preferences store. A text that does not parse or has the
 * wrong shape is copied under a backup key before the caller falls back to defaults, because the
 * next save under the same key would overwrite it. Batches tie a group of writes to a scope.
 */
#include "profile/StoredRecord.h"

#include "engine/Log.h"
#include "engine/Preferences.h"

using engine::Json;
using engine::Log;
using engine::Preferences;

namespace {
constexpr const char* kTag = "Profile";
}

std::string StoredRecord::BackupKey(std::string_view key) { return std::string(key) + ".corrupt"; }

// Takes the first free key: for "Profile.Info" that is "Profile.Info.corrupt", then
// "Profile.Info.corrupt.2", up to ".100". A copy with the same text is reused, so reading one
// broken record at every start adds no further copies.
std::optional<std::string> StoredRecord::KeepUnreadable(std::string_view key, const std::string& text) {
    constexpr int kMostCopies = 100;  // a record that keeps breaking must not fill the store
    auto& store = Preferences::Current();
    for (int n = 1; n <= kMostCopies; ++n) {
        std::string backup = BackupKey(key) + (n > 1 ? "." + std::to_string(n) : "");
        auto kept = store.Get(backup);
        if (kept && *kept == text) return backup;
        if (!kept) return store.SetString(backup, text) ? std::optional<std::string>(backup) : std::nullopt;
    }
    return std::nullopt;
}

// A record without "lvl" passes, as does an entry without "tsk"; only a member of the wrong type
// fails the whole record.
bool StoredRecord::IsLevelsRecord(const Json::Value& v) {
    if (!v.is_object()) return false;
    const Json::Value* levels = Json::Find(v, "lvl");
    if (!levels) return true;
    if (!levels->is_array()) return false;
    for (const auto& entry : *levels) {
        if (!entry.is_object()) return false;
        const Json::Value* tasks = Json::Find(entry, "tsk");
        if (tasks && !tasks->is_array()) return false;
    }
    return true;
}

// An absent record and an unreadable one both give nullopt; only the second is logged. An empty
// check accepts any valid JSON.
std::optional<Json::Value> StoredRecord::Read(std::string_view key, ShapeCheck check) {
    auto& store = Preferences::Current();
    auto text = store.Get(key);
    if (!text) return std::nullopt;
    auto parsed = Json::Parse(*text);
    if (parsed && (!check || check(parsed.value))) return std::move(parsed.value);

    auto backup = KeepUnreadable(key, *text);
    Log::Error(kTag, "stored \"{}\" is unreadable ({}); using defaults for it{}", key,
               parsed ? "unexpected shape" : parsed.error,
               backup ? ", the text is kept under \"" + *backup + "\"" : " and it could not be backed up");
    return std::nullopt;
}

bool StoredRecord::Write(std::string_view key, std::string_view text) {
    // A refused write is said once by the store and kept there for the next save.
    return Preferences::Current().SetString(key, text);
}

StoredRecord::Batch::Batch() : open_(Preferences::Current().BeginBatch()) {}

// Runs on every way out of the scope, early returns included, and commits only if BeginBatch
// returned true.
StoredRecord::Batch::~Batch() {
    if (open_) Preferences::Current().CommitBatch();
}
