#pragma once
// StoredRecord: reading and writing the profile's JSON records in the preferences store
// without ever losing the player's data. A record whose text is not JSON, or not of the shape
// its reader expects, reads as absent (the reader keeps its defaults); the bad text is logged
// and copied to key + ".corrupt" first (or ".corrupt.2", ".corrupt.3", ... when earlier copies
// hold other texts), so neither the next save nor a later bad text can destroy it.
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
    // Replaces the record; false when the store refused the write (it keeps the text in memory
    // and writes it again at the next save).
    static bool Write(std::string_view key, std::string_view text);

    // Key under which the first unusable text of `key` is kept.
    static std::string BackupKey(std::string_view key);
    // Keeps an unusable text of `key` under the first backup key that holds no other text (a
    // text kept already is not copied again). The key used, or empty when it could not be kept.
    static std::optional<std::string> KeepUnreadable(std::string_view key, const std::string& text);

    // Common shapes: an object; an object whose "lvl" (when present) is an array of objects.
    static bool IsObject(const engine::Json::Value& v) { return v.is_object(); }
    static bool IsLevelsRecord(const engine::Json::Value& v);
};
