#pragma once
// StoredRecord: reading and writing the profile's JSON records in the preferences store
// without ever losing the player's data. A record whose text is not JSON, or not of the shape
// its reader expects, reads as absent (the reader keeps its defaults); the bad text is logged
// and copied to key + ".corrupt" first, so the next save cannot destroy it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

class StoredRecord {
public:
    // Groups the writes made while it lives into one transaction, so a process killed in
    // between never leaves, say, a list entry without its level's content.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        bool open_;
    };

    // Whether a parsed record has the shape its reader expects.
    using ShapeCheck = bool (*)(const engine::Json::Value&);

    // The parsed record under `key`; empty when the key is absent or its text is unusable.
    static std::optional<engine::Json::Value> Read(std::string_view key, ShapeCheck check = &IsObject);
    // Replaces the record; false (and a log line) when the store refused the write.
    static bool Write(std::string_view key, std::string_view text);

    // Key under which an unusable text is kept.
    static std::string BackupKey(std::string_view key);

    // Common shapes: an object; an object whose "lvl" (when present) is an array of objects.
    static bool IsObject(const engine::Json::Value& v) { return v.is_object(); }
    static bool IsLevelsRecord(const engine::Json::Value& v);
};
