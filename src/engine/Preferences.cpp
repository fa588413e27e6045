/*
 * Stores settings as text in one SQLite table and goes on answering with changes the disk has
 * refused. OpenFolder claims the folder, then opens and checks the file; a damaged store is
 * rebuilt, and one that cannot be written is only read. Setters go through Change and Put, and a
 * refused change waits in unsaved_, which Get and Keys place over the table until a later change
 * writes it. Batches group writes in one transaction, with batchWrites_ remembering them in case
 * the commit fails.
 */
#include "engine/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "engine/platform/FolderLock.h"

namespace engine {
namespace {
constexpr const char* kTag = "Preferences";
constexpr const char* kStoreName = "prefs.db";
constexpr const char* kLockName = "prefs.lock";

std::unique_ptr<Preferences>& CurrentRef() {
    static std::unique_ptr<Preferences> current;
    return current;
}

// One attempt at a database file: the connection, or the SQLite result code and text of why not.
struct Attempt {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    std::string why;
};

// `why` is already a copy when the connection closes, so text taken from sqlite3_errmsg survives.
// The mask reduces an extended result code to its primary one, e.g. 266 (a read error) to 10
// (SQLITE_IOERR), which is what IsDamage and IsBusy compare with.
Attempt Failed(sqlite3* db, int rc, std::string why) {
    if (db) sqlite3_close(db);
    return {nullptr, rc & 0xff, std::move(why)};
}

bool IsDamage(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }
bool IsBusy(int rc) { return rc == SQLITE_BUSY || rc == SQLITE_LOCKED; }

// Opens a store for reading and writing and checks it. A check that finds damage reads as
// SQLITE_CORRUPT; every other failure keeps SQLite's own code.
Attempt OpenForWriting(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails, and it must still be closed;
    // it is null only when there was no memory for one.
    if (rc != SQLITE_OK) return Failed(db, rc, db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_extended_result_codes(db, 0);
    sqlite3_busy_timeout(db, Preferences::kBusyTimeoutMs);
    // With a write-ahead log, synchronous=FULL syncs the log at each commit, so a committed change
    // outlasts a power cut. A file that is not a database is already refused by this setup, before
    // the check below.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    char* err = nullptr;
    rc = sqlite3_exec(db, setup, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string why = err ? err : "setup failed";
        sqlite3_free(err);
        return Failed(db, rc, why);
    }
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    std::string why;
    // A sound file gives a single row "ok"; otherwise the rows describe problems, and the first
    // one is enough for the reason.
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        if (text && std::string_view(reinterpret_cast<const char*>(text)) == "ok") {
            rc = SQLITE_OK;
        } else {
            rc = SQLITE_CORRUPT;
            why = text ? reinterpret_cast<const char*>(text) : "integrity check failed";
            std::replace(why.begin(), why.end(), '\n', ' ');  // the log takes one line
        }
    } else {
        why = sqlite3_errmsg(db);
    }
    // The statement has to go before Failed closes the connection: sqlite3_close refuses while a
    // statement is still alive.
    sqlite3_finalize(check);
    if (rc != SQLITE_OK) return Failed(db, rc, why);
    return {db, SQLITE_OK, {}};
}

// Opens a store that cannot be written, only to read it; as a last resort without any locking
// (nothing else can be writing a file that cannot be written).
Attempt OpenForReading(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Opening alone does not read the file, so a small query forces SQLite to touch it and brings
    // out problems here instead of at the first Get.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {db, SQLITE_OK, {}};
    sqlite3_close(db);
    db = nullptr;
    // immutable=1 tells SQLite that the file cannot change, so it takes no locks. The option is
    // understood only in a file: URI, hence SQLITE_OPEN_URI.
    const std::string uri = "file:" + file.string() + "?immutable=1";
    rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failed(db, rc, db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_busy_timeout(db, Preferences::kBusyTimeoutMs);
    return {db, SQLITE_OK, {}};
}

// Every record of a damaged store that can still be read, walking the table itself (an index
// may be what is damaged), up to the first unreadable page.
std::vector<std::pair<std::string, std::string>> ReadableRecords(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string>> records;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return records;
    }
    sqlite3_stmt* scan = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs NOT INDEXED;", -1, &scan, nullptr) == SQLITE_OK) {
        // The loop ends at the first step that gives no row, be it the end of the table or an
        // error; records gathered until then are kept.
        while (sqlite3_step(scan) == SQLITE_ROW) {
            auto column = [&](int i) {
                const void* blob = sqlite3_column_blob(scan, i);
                // The explicit length keeps zero bytes inside a value, and "" stands in for the
                // null pointer SQLite may give for an empty one.
                return std::string(static_cast<const char*>(blob ? blob : ""),
                                   static_cast<size_t>(sqlite3_column_bytes(scan, i)));
            };
            if (sqlite3_column_type(scan, 0) == SQLITE_NULL || sqlite3_column_type(scan, 1) == SQLITE_NULL) continue;
            records.emplace_back(column(0), column(1));
        }
    }
    sqlite3_finalize(scan);
    sqlite3_close(db);
    return records;
}

// Renames a damaged store (and its journal files) to a name no earlier copy has.
std::filesystem::path SetAside(const std::filesystem::path& file, std::error_code& ec) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside;
    // Two copies within one second differ by a counter: with stamp 1000 the names end in
    // ".corrupt-1000", then ".corrupt-1000-2". A failed probe or the 1000 limit ends the search.
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(stamp) + (n > 1 ? "-" + std::to_string(n) : "");
        std::error_code probe;
        bool taken = std::filesystem::exists(aside, probe);
        if (!taken || probe || n > 1000) break;
    }
    std::filesystem::rename(file, aside, ec);
    // SQLite finds a journal by the database's name. Moving these along keeps them paired with the
    // damaged copy and away from the new store made under the old name. Only the main file's
    // rename reports through ec.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::error_code ignore;
        if (std::filesystem::exists(side, ignore)) std::filesystem::rename(side, sideAside, ignore);
    }
    return aside;
}
}  // namespace

// For callers that need just a store or nullptr; the kind of failure is dropped and its reason
// goes to the log.
std::unique_ptr<Preferences> Preferences::Open(const std::filesystem::path& dataDir) {
    Opened opened = OpenFolder(dataDir);
    if (!opened.store) Log::Error(kTag, "{}", opened.reason);
    return std::move(opened.store);
}

Preferences::Opened Preferences::OpenFolder(const std::filesystem::path& dataDir,
                                            std::chrono::milliseconds waitForFolder) {
    using Failure = Opened::Failure;
    Opened out;
    // Each failing return also destroys `p`, whose destructor closes whatever connection it
    // already holds.
    auto fail = [&](Failure failure, std::string reason) {
        out.store.reset();
        out.failure = failure;
        out.reason = std::move(reason);
        return std::move(out);
    };
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::unique_ptr<Preferences> p(new Preferences());
    p->file_ = dataDir / kStoreName;
    platform::FolderLock::Status claim;
    // The claim comes before the store is opened, because the recovery below renames files that
    // another process could be using. Only InUse stops the opening; other statuses carry on.
    p->lock_ = platform::FolderLock::Claim(dataDir, kLockName, waitForFolder, claim);
    if (claim == platform::FolderLock::Status::InUse)
        return fail(Failure::InUse, "the data folder " + dataDir.string() + " is in use by another process");

    Attempt opened = OpenForWriting(p->file_);
    // Only damage leads to replacement. A locked file or a full disk says nothing against the
    // contents, so those cases are handled further down without moving the file.
    if (!opened.db && IsDamage(opened.rc)) {
        // Keep the damaged file (and its journal) for recovery, and start over beside it with
        // every record that can still be read.
        auto records = ReadableRecords(p->file_);
        // Moving comes after ReadableRecords, which looks for the file under its old name, and
        // before the new store is created there.
        p->setAside_ = SetAside(p->file_, ec);
        if (ec) {
            return fail(Failure::Unusable, fmt::format("store {} is damaged ({}) and cannot be moved aside: {}",
                                                       p->file_.string(), opened.why, ec.message()));
        }
        Attempt fresh = OpenForWriting(p->file_);
        if (!fresh.db)
            return fail(Failure::Unusable,
                        fmt::format("cannot create a new store at {}: {}", p->file_.string(), fresh.why));
        p->db_ = fresh.db;
        if (!p->Prepare()) return fail(Failure::Unusable, "cannot use the new store at " + p->file_.string());
        size_t copied = 0;
        // One transaction for all the copies means one commit to sync instead of one per record.
        // Prepare had to run first, since SetString uses its statements.
        p->BeginBatch();
        for (const auto& [key, value] : records) copied += p->SetString(key, value) ? 1 : 0;
        p->CommitBatch();
        Log::Error(kTag, "store {} is damaged ({}); kept as {} and started a new one with the {} records that could be read",
                   p->file_.string(), opened.why, p->setAside_.string(), copied);
        out.store = std::move(p);
        return out;
    }
    // Reached once SQLite has waited out the busy timeout. Busy is kept apart from Unusable, so
    // the caller can tell a lock from a store that cannot be opened.
    if (!opened.db && IsBusy(opened.rc)) {
        return fail(Failure::Busy, fmt::format("store {} is kept locked by another program ({})", p->file_.string(),
                                               opened.why));
    }
    if (!opened.db) {
        // Not damage: a full disk, a read-only folder, an I/O error. The file stays as it is and
        // is read; what changes from now on cannot be kept.
        std::error_code probe;
        if (!std::filesystem::exists(p->file_, probe))
            return fail(Failure::Unusable, fmt::format("cannot make a store at {}: {}", p->file_.string(), opened.why));
        Attempt reading = OpenForReading(p->file_);
        if (!reading.db) {
            return fail(IsBusy(reading.rc) ? Failure::Busy : Failure::Unusable,
                        fmt::format("cannot open the store {}: {}", p->file_.string(), opened.why));
        }
        p->db_ = reading.db;
        // Setters are still accepted on such a store: SQLite refuses the write, and the value
        // stays in unsaved_ for as long as this object lives.
        p->writable_ = false;
        p->writeError_ = opened.why;
        Log::Error(kTag, "store {} cannot be written ({}); it is read as it is and changes are not kept",
                   p->file_.string(), opened.why);
    } else {
        p->db_ = opened.db;
        // SQLite may open a write-protected file read-only although writing was asked for, and the
        // setup can pass when the table already exists. So success above does not yet prove that
        // the store is writable.
        if (sqlite3_db_readonly(p->db_, "main") == 1) {
            p->writable_ = false;
            p->writeError_ = "the store's file cannot be written";
            Log::Error(kTag, "store {} cannot be written; it is read as it is and changes are not kept",
                       p->file_.string());
        }
    }
    // Fails for a sound database without a prefs table of the expected columns, for example one
    // opened only for reading, where the table could not be created.
    if (!p->Prepare()) {
        return fail(Failure::Unusable, fmt::format("store {} is not a preferences store ({})", p->file_.string(),
                                                   sqlite3_errmsg(p->db_)));
    }
    out.store = std::move(p);
    return out;
}

// A store with no file and no folder claim; its contents vanish with the object.
std::unique_ptr<Preferences> Preferences::OpenInMemory() {
    std::unique_ptr<Preferences> p(new Preferences());
    if (sqlite3_open(":memory:", &p->db_) != SQLITE_OK) return nullptr;
    if (!p->Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);")) return nullptr;
    if (!p->Prepare()) return nullptr;
    return p;
}

// Without a store set beforehand, the first call makes one in memory, so settings work but do not
// outlive the process.
Preferences& Preferences::Current() {
    auto& cur = CurrentRef();
    if (!cur) cur = OpenInMemory();
    return *cur;
}

// Replacing the store destroys the earlier one, so references obtained from Current() before this
// call must not be used after it. After a nullptr, the next Current() makes a new in-memory store.
void Preferences::SetCurrent(std::unique_ptr<Preferences> store) { CurrentRef() = std::move(store); }

// The three statements are compiled once and reused by Get and Put, which reset them around each
// run. The insert turns into an update when the key exists, so setting a key twice leaves one row.
bool Preferences::Prepare() {
    return sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1;", -1, &get_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
                              -1, &set_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1;", -1, &del_, nullptr) == SQLITE_OK;
}

Preferences::~Preferences() {
    // Statements are finalized first, since sqlite3_close would otherwise refuse and leave the
    // connection open.
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_finalize(del_);
    if (db_) sqlite3_close(db_);
}

bool Preferences::Exec(const char* sql) {
    char* err = nullptr;
    const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK;
    sqlite3_free(err);
    return Wrote(ok, sql);
}

// Call it straight after the write, before another SQLite call replaces the connection's error
// text. Any success ends a run of failures, so the next refusal is announced again.
bool Preferences::Wrote(bool ok, std::string_view what) {
    if (ok) {
        writeError_.clear();
        failing_ = false;
        return true;
    }
    // Said once, not at every write: a full disk refuses them all until space comes back (and a
    // store opened for reading was reported when it was opened).
    writeError_ = sqlite3_errmsg(db_);
    if (!failing_) {
        failing_ = true;
        if (writable_) Log::Error(kTag, "cannot save {}: {}", what, writeError_);
        OnSaveFailed.Invoke(writeError_);
    }
    return false;
}

// An entry in unsaved_ without a value is a removal still to be written: the key then reads as
// absent although its row is still in the table.
std::optional<std::string> Preferences::Get(std::string_view key) const {
    // A change the disk refused is still the value: it is written again at the next save.
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    sqlite3_reset(get_);
    // SQLITE_TRANSIENT makes SQLite copy the key, so no pointer into the caller's text stays bound
    // after the call. The length is passed because a string_view need not end in a zero byte.
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> out;
    if (sqlite3_step(get_) == SQLITE_ROW) {
        const void* blob = sqlite3_column_blob(get_, 0);
        int n = sqlite3_column_bytes(get_, 0);
        out = std::string(static_cast<const char*>(blob ? blob : ""), static_cast<size_t>(n));
    }
    // Resetting ends the read, which would otherwise stay open on the database. It also
    // invalidates the column pointer, so the value is copied out first.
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
    // Text that is no whole number, or one outside 32 bits, gives the default: "2147483647" is
    // read, while "2147483648" and "2.5" are not.
    return (i && *i >= INT32_MIN && *i <= INT32_MAX) ? static_cast<int>(*i) : def;
}

float Preferences::GetFloat(std::string_view key, float def) const {
    auto v = Get(key);
    if (!v) return def;
    auto d = Invariant::ParseDouble(*v);
    return d ? static_cast<float>(*d) : def;
}

bool Preferences::Put(std::string_view key, const std::optional<std::string>& value) {
    // No value means removal. Removing a key that has no row still ends in SQLITE_DONE and counts
    // as success.
    sqlite3_stmt* st = value ? set_ : del_;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) sqlite3_bind_text(st, 2, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    const bool ok = Wrote(rc == SQLITE_DONE, value ? fmt::format("\"{}\"", key) : fmt::format("the removal of \"{}\"", key));
    // Inside a batch a successful step is not final, because a failed COMMIT undoes it. The change
    // is noted here so CommitBatch can hand it back to unsaved_.
    if (ok && batchDepth_ > 0) batchWrites_.insert_or_assign(std::string(key), value);
    return ok;
}

bool Preferences::Change(std::string_view key, std::optional<std::string> value) {
    // Changes refused earlier go first, so a retry never lands over a newer value.
    for (auto it = unsaved_.begin(); it != unsaved_.end() && Put(it->first, it->second);) it = unsaved_.erase(it);
    if (Put(key, value)) {
        // The loop above stops at the first refusal, so an older change to this same key may still
        // be waiting; dropping it keeps a later retry from overwriting the value just written.
        if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
        return true;
    }
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    return false;
}

// False means the value is not in the store yet, though Get already returns it. The trace event is
// sent only for accepted writes.
bool Preferences::SetString(std::string_view key, std::string_view value) {
    if (!Change(key, std::string(value))) return false;
    if (Trace::enabled()) Trace::Emit("save", {{"key", key}});
    return true;
}

bool Preferences::SetInt(std::string_view key, int value) { return SetString(key, std::to_string(value)); }
bool Preferences::SetFloat(std::string_view key, float value) {
    // The text has at most 7 significant digits, so 0.123456789f is stored as "0.1234568".
    return SetString(key, Invariant::FormatFloat(value));
}

bool Preferences::DeleteKey(std::string_view key) { return Change(key, std::nullopt); }

bool Preferences::DeleteAll() {
    if (!Exec("DELETE FROM prefs;")) return false;
    // Waiting changes are dropped only after the table is emptied; left in place, they would bring
    // removed keys back at the next change.
    unsaved_.clear();
    return true;
}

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
    if (unsaved_.empty()) return keys;
    // SQLite's default order compares bytes, as std::string does, so lower_bound works on the
    // list. With "a" and "c" stored, a waiting value for "b" and a waiting removal of "c", the
    // result is "a", "b".
    for (const auto& [key, value] : unsaved_) {
        auto at = std::lower_bound(keys.begin(), keys.end(), key);
        const bool there = at != keys.end() && *at == key;
        if (value && !there) keys.insert(at, key);
        if (!value && there) keys.erase(at);
    }
    return keys;
}

bool Preferences::BeginBatch() {
    // Inner batches only raise the count, and their writes join the outer transaction. IMMEDIATE
    // below takes the write lock at the start, so a lock held elsewhere shows up here and not at
    // the first write.
    if (batchDepth_ > 0) {
        ++batchDepth_;
        return true;
    }
    // A batch that could not start is not counted, so its CommitBatch cannot end an outer one.
    if (!Exec("BEGIN IMMEDIATE;")) return false;
    batchDepth_ = 1;
    batchWrites_.clear();
    return true;
}

bool Preferences::CommitBatch() {
    if (batchDepth_ == 0) return false;
    // An inner commit returns true with nothing committed yet; at depth 2 the first call only
    // lowers the count to 1, and the second runs COMMIT.
    if (--batchDepth_ > 0) return true;
    // On failure, ROLLBACK goes straight to SQLite and not through Exec, whose success would clear
    // the error that COMMIT has just recorded.
    if (Exec("COMMIT;")) {
        batchWrites_.clear();
        return true;
    }
    // The disk refused the batch as a whole: its changes wait, in memory, for the next save.
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    // After the rollback the table holds the values from before the batch, so Get needs these
    // entries to keep answering with the batch's changes.
    for (auto& [key, value] : batchWrites_) unsaved_.insert_or_assign(key, std::move(value));
    batchWrites_.clear();
    return false;
}

}  // namespace engine
