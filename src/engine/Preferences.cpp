#include "engine/Preferences.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {
namespace {
constexpr const char* kTag = "Preferences";

std::unique_ptr<Preferences>& CurrentRef() {
    static std::unique_ptr<Preferences> current;
    return current;
}

// Opens and checks one database file; returns nullptr (and closes it) if it is unusable.
sqlite3* OpenChecked(const std::filesystem::path& file, std::string& why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    char* err = nullptr;
    if (sqlite3_exec(db, setup, nullptr, nullptr, &err) != SQLITE_OK) {
        why = err ? err : "setup failed";
        sqlite3_free(err);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_stmt* check = nullptr;
    bool ok = false;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        ok = text && std::string_view(reinterpret_cast<const char*>(text)) == "ok";
        if (!ok) why = text ? reinterpret_cast<const char*>(text) : "integrity check failed";
    } else {
        why = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
    if (!ok) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}
}  // namespace

std::unique_ptr<Preferences> Preferences::Open(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::unique_ptr<Preferences> p(new Preferences());
    p->file_ = dataDir / "prefs.db";
    std::string why;
    p->db_ = OpenChecked(p->file_, why);
    if (!p->db_) {
        // Keep the damaged file (and its journal) for recovery, and start over beside it.
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
        // Never reuse the name of an earlier copy: a rename would silently replace it.
        std::filesystem::path aside;
        for (int n = 1;; ++n) {
            aside = p->file_;
            aside += ".corrupt-" + std::to_string(stamp) + (n > 1 ? "-" + std::to_string(n) : "");
            std::error_code probe;
            bool taken = std::filesystem::exists(aside, probe);
            if (!taken || probe || n > 1000) break;
        }
        std::filesystem::rename(p->file_, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = p->file_;
            side += suffix;
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            std::error_code ignore;
            if (std::filesystem::exists(side, ignore)) std::filesystem::rename(side, sideAside, ignore);
        }
        if (ec) {
            Log::Error(kTag, "store {} is unusable ({}) and cannot be moved aside: {}", p->file_.string(), why,
                       ec.message());
            return nullptr;
        }
        Log::Error(kTag, "store {} is unusable ({}); kept as {} and started a new one", p->file_.string(), why,
                   aside.string());
        p->setAside_ = aside;
        p->db_ = OpenChecked(p->file_, why);
        if (!p->db_) {
            Log::Error(kTag, "cannot create a new store at {}: {}", p->file_.string(), why);
            return nullptr;
        }
    }
    if (!p->Prepare()) return nullptr;
    return p;
}

std::unique_ptr<Preferences> Preferences::OpenInMemory() {
    std::unique_ptr<Preferences> p(new Preferences());
    if (sqlite3_open(":memory:", &p->db_) != SQLITE_OK) return nullptr;
    if (!p->Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);")) return nullptr;
    if (!p->Prepare()) return nullptr;
    return p;
}

Preferences& Preferences::Current() {
    auto& cur = CurrentRef();
    if (!cur) cur = OpenInMemory();
    return *cur;
}

void Preferences::SetCurrent(std::unique_ptr<Preferences> store) { CurrentRef() = std::move(store); }

bool Preferences::Prepare() {
    return sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1;", -1, &get_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
                              -1, &set_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1;", -1, &del_, nullptr) == SQLITE_OK;
}

Preferences::~Preferences() {
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_finalize(del_);
    if (db_) sqlite3_close(db_);
}

bool Preferences::Exec(const char* sql) const {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error(kTag, "{}: {}", sql, err ? err : "?");
        sqlite3_free(err);
        return false;
    }
    return true;
}

std::optional<std::string> Preferences::Get(std::string_view key) const {
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> out;
    if (sqlite3_step(get_) == SQLITE_ROW) {
        const void* blob = sqlite3_column_blob(get_, 0);
        int n = sqlite3_column_bytes(get_, 0);
        out = std::string(static_cast<const char*>(blob ? blob : ""), static_cast<size_t>(n));
    }
    sqlite3_reset(get_);
    return out;
}

bool Preferences::HasKey(std::string_view key) const { return Get(key).has_value(); }

std::string Preferences::GetString(std::string_view key, const std::string& def) const {
    auto v = Get(key);
    return v ? *v : def;
}

int Preferences::GetInt(std::string_view key, int def) const {
    auto v = Get(key);
    if (!v) return def;
    auto i = Invariant::ParseInt(*v);
    return (i && *i >= INT32_MIN && *i <= INT32_MAX) ? static_cast<int>(*i) : def;
}

float Preferences::GetFloat(std::string_view key, float def) const {
    auto v = Get(key);
    if (!v) return def;
    auto d = Invariant::ParseDouble(*v);
    return d ? static_cast<float>(*d) : def;
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    sqlite3_reset(set_);
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(set_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(set_);
    sqlite3_reset(set_);
    if (rc != SQLITE_DONE) {
        Log::Error(kTag, "cannot save \"{}\": {}", key, sqlite3_errmsg(db_));
        return false;
    }
    if (Trace::enabled()) Trace::Emit("save", {{"key", key}});
    return true;
}

bool Preferences::SetInt(std::string_view key, int value) { return SetString(key, std::to_string(value)); }
bool Preferences::SetFloat(std::string_view key, float value) {
    return SetString(key, Invariant::FormatFloat(value));
}

bool Preferences::DeleteKey(std::string_view key) {
    sqlite3_reset(del_);
    sqlite3_bind_text(del_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(del_);
    sqlite3_reset(del_);
    return rc == SQLITE_DONE;
}

bool Preferences::DeleteAll() { return Exec("DELETE FROM prefs;"); }

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key FROM prefs ORDER BY key;", -1, &st, nullptr) != SQLITE_OK) return keys;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const void* blob = sqlite3_column_blob(st, 0);
        int n = sqlite3_column_bytes(st, 0);
        keys.emplace_back(static_cast<const char*>(blob ? blob : ""), static_cast<size_t>(n));
    }
    sqlite3_finalize(st);
    return keys;
}

bool Preferences::BeginBatch() {
    if (batchDepth_ > 0) {
        ++batchDepth_;
        return true;
    }
    // A batch that could not start is not counted, so its CommitBatch cannot end an outer one.
    if (!Exec("BEGIN IMMEDIATE;")) return false;
    batchDepth_ = 1;
    return true;
}

bool Preferences::CommitBatch() {
    if (batchDepth_ == 0) return false;
    if (--batchDepth_ > 0) return true;
    return Exec("COMMIT;");
}

}  // namespace engine
