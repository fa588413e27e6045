#pragma once
// Preferences: the persistent store of text keys to text values that holds the player's
// progress and settings. Backed by SQLite in WAL mode with full sync: every Set is its own
// transaction, durable when it returns, and a killed process leaves each value either old or
// new. A store that cannot be opened or fails its integrity check is renamed aside (never
// emptied over the player's data) and a fresh one is started; the rename is logged.
//
// The game reads and writes through the current store (SetCurrent at start-up, or a temporary
// one in tests). Getters take defaults; setters report whether the write reached the disk.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Preferences {
public:
    // Opens (or creates) "prefs.db" in `dataDir`, creating the folder. Returns nullptr only
    // when not even a fresh store can be made there (the reason is logged).
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& dataDir);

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
    // Where a damaged store was moved at open, empty when none was.
    const std::filesystem::path& setAsideFile() const { return setAside_; }

private:
    Preferences() = default;
    bool Prepare();
    bool Exec(const char* sql) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    std::filesystem::path file_;
    std::filesystem::path setAside_;
    int batchDepth_ = 0;
};

}  // namespace engine
