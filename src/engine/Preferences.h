#pragma once
// Preferences: the persistent store of text keys to text values that holds the player's
// progress and settings. Backed by SQLite in WAL mode with full sync: every Set is its own
// transaction, durable when it returns, and a killed process leaves each value either old or
// new.
//
// A data folder belongs to one process at a time: opening claims it for this process until the
// store (and any other store of this process on the folder) is destroyed. Only a store SQLite reports as damaged is renamed aside (never emptied over the
// player's data), after every record that can still be read is copied into the fresh one; a
// store locked by another program is waited for a few seconds and then refused; a store that
// cannot be written (a full disk, a read-only folder) is kept as it is and opened for reading.
//
// The game reads and writes through the current store (SetCurrent at start-up, or a temporary
// one in tests). Getters take defaults; setters report whether the write reached the disk.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CallbackList.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

namespace platform {
class FolderLock;
}

class Preferences {
public:
    // What opening a data folder gave.
    struct Opened {
        enum class Failure {
            None,      // `store` is usable
            InUse,     // another process holds the folder
            Busy,      // another program kept the store locked past the wait
            Unusable,  // no store can be used there (not one of ours, no folder, ...)
        };
        std::unique_ptr<Preferences> store;
        Failure failure = Failure::None;
        std::string reason;  // one line saying why, when failed
    };
    // Opens (or creates) "prefs.db" in `dataDir`, creating the folder, after claiming the folder
    // (waiting up to `waitForFolder` while another process holds it).
    static Opened OpenFolder(const std::filesystem::path& dataDir,
                             std::chrono::milliseconds waitForFolder = std::chrono::milliseconds(0));
    // OpenFolder's store, nullptr when it failed (the reason is logged).
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& dataDir);
    // How long a store locked by another program is waited for.
    static constexpr int kBusyTimeoutMs = 3000;

    // The store the game uses. In-memory (nothing persisted) until one is set.
    static Preferences& Current();
    static void SetCurrent(std::unique_ptr<Preferences> store);

    // A store that lives only in memory (tools, previews).
    static std::unique_ptr<Preferences> OpenInMemory();

    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    std::optional<std::string> Get(std::string_view key) const;
    std::string GetString(std::string_view key, const std::string& def = "") const;
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;

    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Every key in byte order.
    std::vector<std::string> Keys() const;
    // Writes grouped into one transaction (faster bursts; still all-or-nothing).
    bool BeginBatch();
    bool CommitBatch();

    const std::filesystem::path& file() const { return file_; }
    // False when the store could only be opened for reading (a full disk, a read-only folder).
    bool writable() const { return writable_; }
    // Why the last write failed; empty once a write has worked again.
    const std::string& writeError() const { return writeError_; }
    // Changes the disk refused. They stay the values read back and are written again, first,
    // at every later change, until the disk takes them (or the store closes).
    bool hasUnsaved() const { return !unsaved_.empty(); }

    // Raised with the reason when a write fails after the last one worked (so once for a run of
    // failures, again after a success).
    static inline CallbackList<const std::string&> OnSaveFailed;
    // Where a damaged store was moved at open, empty when none was.
    const std::filesystem::path& setAsideFile() const { return setAside_; }

private:
    Preferences() = default;
    bool Prepare();
    bool Exec(const char* sql);
    // Records the outcome of a write: the first failure after a success is logged and raised.
    bool Wrote(bool ok, std::string_view what);
    // One write or (value empty) removal, straight to the database.
    bool Put(std::string_view key, const std::optional<std::string>& value);
    // Put after the changes refused earlier, keeping this one too when refused.
    bool Change(std::string_view key, std::optional<std::string> value);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    std::filesystem::path file_;
    std::filesystem::path setAside_;
    std::shared_ptr<platform::FolderLock> lock_;
    bool writable_ = true;
    bool failing_ = false;
    std::string writeError_;
    std::map<std::string, std::optional<std::string>, std::less<>> unsaved_;
    std::map<std::string, std::optional<std::string>> batchWrites_;  // of the open batch
    int batchDepth_ = 0;
};

}  // namespace engine
