/*
 * Keeps shared levels in a SQLite table behind one connection. Each public method takes the mutex,
 * prepares a Statement, binds its values, steps it and copies rows out through Row, so nothing
 * returned points into SQLite's memory. SQLite failures while opening, preparing, binding or
 * stepping surface as StoreError. The table and its indexes are made in the constructor, so the
 * other methods can count on them.
 */
#include "server/SqliteLevelStore.h"

#include <sqlite3.h>

#include <memory>

namespace server {
namespace {

// One prepared statement, finalized on every path out.
class Statement {
public:
    // If preparing fails, SQLite leaves st_ null, so nothing leaks although the destructor doesn't
    // run for an object whose constructor threw.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter numbers start at 1, unlike the column numbers of Text, Int and Real, which start
    // at 0. SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before Step.
    Statement& Bind(int i, const std::string& text) {
        Check(sqlite3_bind_text(st_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int i, long long value) {
        Check(sqlite3_bind_int64(st_, i, value));
        return *this;
    }
    Statement& Bind(int i, double value) {
        Check(sqlite3_bind_double(st_, i, value));
        return *this;
    }
    // True while a row is ready.
    bool Step() {
        // A statement that returns no rows still needs one Step to run at all; it then reports
        // done and gives false.
        int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
    std::string Text(int col) const {
        // The text is fetched before its byte count, the order SQLite asks for, since fetching may
        // convert the value. Using the count keeps embedded zero bytes; SQL NULL becomes an empty
        // string.
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st_, col))) : std::string();
    }
    long long Int(int col) const { return sqlite3_column_int64(st_, col); }
    double Real(int col) const { return sqlite3_column_double(st_, col); }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// For fixed SQL without parameters. sqlite3_exec runs every statement in the text, while a
// Statement would compile only the first.
void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the free, because SQLite owns the message buffer.
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError("sqlite: " + text);
    }
}

// Relies on the column order shared by the SELECTs here: id, player, status, rating, published,
// then json. Pass withJson only when the query selects the sixth column.
StoredLevel Row(const Statement& st, bool withJson) {
    StoredLevel level;
    level.id = st.Text(0);
    level.player = st.Text(1);
    level.status = static_cast<int>(st.Int(2));
    level.rating = st.Real(3);
    level.published = st.Int(4);
    if (withJson) level.json = st.Text(5);
    return level;
}

}  // namespace

SqliteLevelStore::SqliteLevelStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. It holds the error text
        // and must still be closed, so the message is copied first.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open " + path + ": " + message);
    }
    try {
        // Set before the first statement, so that if another process holds the file, such as a
        // moderation command beside a running server, calls wait up to 5 seconds instead of
        // failing at once.
        sqlite3_busy_timeout(db_, 5000);
        Exec(db_, "PRAGMA journal_mode=WAL;");
        Exec(db_, "PRAGMA synchronous=NORMAL;");
        Exec(db_,
             "CREATE TABLE IF NOT EXISTS levels ("
             " id TEXT PRIMARY KEY, player TEXT NOT NULL, status INTEGER NOT NULL,"
             " rating REAL NOT NULL DEFAULT 0, published INTEGER NOT NULL, json TEXT NOT NULL);"
             "CREATE INDEX IF NOT EXISTS levels_by_date ON levels(status, published DESC, id DESC);"
             "CREATE INDEX IF NOT EXISTS levels_by_rating ON levels(status, rating DESC, published DESC, id DESC);");
    } catch (...) {
        // The destructor doesn't run when the constructor throws, so the connection is closed here
        // before the error goes on.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteLevelStore::~SqliteLevelStore() { sqlite3_close(db_); }

// The caller must already hold mutex_. It is not recursive, so this helper can't lock it again and
// the public methods must not call each other.
std::optional<StoredLevel> SqliteLevelStore::FindLocked(const std::string& id) {
    Statement st(db_, "SELECT id, player, status, rating, published, json FROM levels WHERE id = ?1;");
    st.Bind(1, id);
    if (!st.Step()) return std::nullopt;
    return Row(st, true);
}

std::optional<StoredLevel> SqliteLevelStore::Find(const std::string& id) {
    std::lock_guard lock(mutex_);
    return FindLocked(id);
}

std::vector<StoredLevel> SqliteLevelStore::FindMany(const std::vector<std::string>& ids) {
    // One lock covers the whole lookup, so no other thread using this store can change a level
    // between two ids. Unknown ids are left out, and the result may be shorter than the input.
    std::lock_guard lock(mutex_);
    std::vector<StoredLevel> found;
    for (const auto& id : ids)
        if (auto level = FindLocked(id)) found.push_back(std::move(*level));
    return found;
}

void SqliteLevelStore::Put(const StoredLevel& level) {
    std::lock_guard lock(mutex_);
    // On an existing id only status, published and json are replaced; the row keeps its first
    // player and its rating, whatever the given level holds.
    Statement st(db_,
                 "INSERT INTO levels(id, player, status, rating, published, json) VALUES(?1, ?2, ?3, ?4, ?5, ?6) "
                 "ON CONFLICT(id) DO UPDATE SET status = excluded.status, published = excluded.published, "
                 "json = excluded.json;");
    st.Bind(1, level.id).Bind(2, level.player).Bind(3, static_cast<long long>(level.status));
    st.Bind(4, level.rating).Bind(5, level.published).Bind(6, level.json);
    st.Step();
}

bool SqliteLevelStore::Remove(const std::string& id, const std::string& player) {
    std::lock_guard lock(mutex_);
    Statement st(db_, "DELETE FROM levels WHERE id = ?1 AND player = ?2;");
    st.Bind(1, id).Bind(2, player);
    st.Step();
    // The change count belongs to the connection's latest write, so it must be read before the
    // lock is released.
    return sqlite3_changes(db_) > 0;
}

bool SqliteLevelStore::SetStatus(const std::string& id, int status) {
    std::lock_guard lock(mutex_);
    Statement st(db_, "UPDATE levels SET status = ?2 WHERE id = ?1;");
    st.Bind(1, id).Bind(2, static_cast<long long>(status));
    st.Step();
    return sqlite3_changes(db_) > 0;
}

std::vector<StoredLevel> SqliteLevelStore::Page(int status, LevelOrder order, int offset, int limit) {
    std::lock_guard lock(mutex_);
    // Both sort orders match the indexes made in the constructor. The final id column breaks ties,
    // so levels with equal dates or ratings keep a fixed order from page to page.
    Statement st(db_, order == LevelOrder::ByRating
                          ? "SELECT id, player, status, rating, published, json FROM levels WHERE status = ?1 "
                            "ORDER BY rating DESC, published DESC, id DESC LIMIT ?2 OFFSET ?3;"
                          : "SELECT id, player, status, rating, published, json FROM levels WHERE status = ?1 "
                            "ORDER BY published DESC, id DESC LIMIT ?2 OFFSET ?3;");
    st.Bind(1, static_cast<long long>(status)).Bind(2, static_cast<long long>(limit));
    st.Bind(3, static_cast<long long>(offset));
    std::vector<StoredLevel> page;
    while (st.Step()) page.push_back(Row(st, true));
    return page;
}

int SqliteLevelStore::Count(int status) {
    std::lock_guard lock(mutex_);
    Statement st(db_, "SELECT COUNT(*) FROM levels WHERE status = ?1;");
    st.Bind(1, static_cast<long long>(status));
    return st.Step() ? static_cast<int>(st.Int(0)) : 0;
}

std::vector<StoredLevel> SqliteLevelStore::List() {
    std::lock_guard lock(mutex_);
    // Selects no json column, so Row is called with false and listing doesn't load the level
    // texts.
    Statement st(db_, "SELECT id, player, status, rating, published FROM levels ORDER BY published DESC, id DESC;");
    std::vector<StoredLevel> all;
    while (st.Step()) all.push_back(Row(st, false));
    return all;
}

}  // namespace server
