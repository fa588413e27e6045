/*
 * Keeps the best play of each level, with one stored JSON record per level list and one member in
 * it per level id. Get and Offer both read members through ReadEntry, and Offer rewrites the whole
 * record when the new play wins.
 */
#include "runtime/LevelReplays.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "profile/StoredRecord.h"

using engine::Json;

namespace {
// Refuses a recording that does not decode or that names another level than its key. Offer then
// treats the entry as absent and replaces it.
std::optional<LevelReplays::Best> ReadEntry(const Json::Value& entry, const std::string& levelId) {
    if (!entry.is_object()) return std::nullopt;
    auto recording = ReplayCode::Decode(Json::GetString(entry, "c"));
    if (!recording || recording->levelId != levelId) return std::nullopt;
    return LevelReplays::Best{std::move(*recording), Json::GetInt(entry, "m")};
}
}  // namespace

// More tasks win first, then fewer taps: 3 tasks in 25 taps beat 2 in 10, but lose to 3 in 20. A
// full tie is not better, so the earlier play stays.
bool LevelReplays::Better(const Best& a, const Best& b) {
    if (a.tasksMet != b.tasksMet) return a.tasksMet > b.tasksMet;
    return a.recording.taps.size() < b.recording.taps.size();
}

std::optional<LevelReplays::Best> LevelReplays::Get(std::string_view listPrefix, const std::string& levelId) {
    auto record = StoredRecord::Read(Key(listPrefix));
    if (!record) return std::nullopt;
    const Json::Value* entry = Json::Find(*record, levelId);
    return entry ? ReadEntry(*entry, levelId) : std::nullopt;
}

bool LevelReplays::Offer(std::string_view listPrefix, const ReplayCode::Recording& recording, int tasksMet) {
    const std::string key = Key(listPrefix);
    auto record = StoredRecord::Read(key);
    const Best offered{recording, tasksMet};
    if (record)
        if (const Json::Value* entry = Json::Find(*record, recording.levelId))
            if (auto kept = ReadEntry(*entry, recording.levelId); kept && !Better(offered, *kept)) return false;
    // Every other level's entry goes back as it was read, readable or not.
    std::string text = "{";
    bool first = true;
    auto member = [&](std::string_view id, const std::string& value) {
        if (!first) text += ',';
        first = false;
        Json::AppendQuoted(text, id);
        text += ':';
        text += value;
    };
    if (record)
        for (const auto& [id, value] : record->items())
            if (id != recording.levelId) member(id, value.dump());
    member(recording.levelId, "{\"m\":" + std::to_string(tasksMet) + ",\"c\":" + Json::Quote(ReplayCode::Encode(recording)) + "}");
    text += '}';
    if (!StoredRecord::Write(key, text)) engine::Log::Warn("Replays", "the best play of level {} is kept for the next save", recording.levelId);
    return true;
}
