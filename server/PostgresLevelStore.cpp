/*
 * Keeps the shared levels in one PostgreSQL table through libpqxx. Each public operation hands its
 * statements as a lambda to Run, which takes the lock, connects if needed, wraps the lambda in a
 * transaction and returns its result after the commit. The constructor goes the same way to create
 * the table and indexes, so a constructed store is ready for queries. Result rows become
 * StoredLevel values in Row, which reads columns by position and so ties the SELECT lists to one
 * order.
 */
#include "server/PostgresLevelStore.h"

#include <pqxx/pqxx>

namespace server {

struct PostgresLevelStore::Connection {
    explicit Connection(const std::string& url) : db(url) {}
    pqxx::connection db;
};

namespace {

// Expects the columns id, player, status, rating, published and, only with withJson, json as the
// sixth. Without it json stays empty and r[5] is not touched, as List does not select it.
StoredLevel Row(const pqxx::row& r, bool withJson) {
    StoredLevel level;
    level.id = r[0].as<std::string>();
    level.player = r[1].as<std::string>();
    level.status = r[2].as<int>();
    level.rating = r[3].as<double>();
    level.published = r[4].as<long long>();
    if (withJson) level.json = r[5].as<std::string>();
    return level;
}

}  // namespace

// Runs one transaction; a dropped connection is opened again and the work retried once.
template <typename F>
auto PostgresLevelStore::Run(F&& work) {
    // Held for the whole transaction and its retry. The mutex is not recursive, so work must not
    // call another method of this store, or it would deadlock.
    std::lock_guard lock(mutex_);
    for (int attempt = 0;; ++attempt) {
        try {
            // Connecting sits inside the try, so a failed connection also gets its one retry:
            // attempt 0 resets and loops, attempt 1 throws StoreError.
            if (!connection_ || !connection_->db.is_open()) connection_ = std::make_unique<Connection>(url_);
            // Leaving the try by an exception before the commit destroys w, which rolls the
            // transaction back. That happens before a handler runs, so the connection is never
            // reset under a live transaction.
            pqxx::work w(connection_->db);
            auto result = work(w);
            w.commit();
            return result;
        } catch (const pqxx::broken_connection& e) {
            connection_.reset();
            if (attempt > 0) throw StoreError(std::string("postgres: ") + e.what());
        } catch (const StoreError&) {
            throw;
        } catch (const std::exception& e) {
            throw StoreError(std::string("postgres: ") + e.what());
        }
    }
}

PostgresLevelStore::PostgresLevelStore(std::string url) : url_(std::move(url)) {
    Run([](pqxx::work& w) {
        w.exec0(
            "CREATE TABLE IF NOT EXISTS levels ("
            " id TEXT PRIMARY KEY, player TEXT NOT NULL, status INTEGER NOT NULL,"
            " rating DOUBLE PRECISION NOT NULL DEFAULT 0, published BIGINT NOT NULL, json TEXT NOT NULL)");
        w.exec0("CREATE INDEX IF NOT EXISTS levels_by_date ON levels(status, published DESC, id DESC)");
        w.exec0("CREATE INDEX IF NOT EXISTS levels_by_rating ON levels(status, rating DESC, published DESC, id DESC)");
        // Run stores and returns the lambda's result, so work without one still has to return a
        // value.
        return 0;
    });
}

// Defaulted here, where Connection is a complete type, as the unique_ptr needs that to delete it.
PostgresLevelStore::~PostgresLevelStore() = default;

std::optional<StoredLevel> PostgresLevelStore::Find(const std::string& id) {
    return Run([&](pqxx::work& w) -> std::optional<StoredLevel> {
        auto r = w.exec_params("SELECT id, player, status, rating, published, json FROM levels WHERE id = $1", id);
        if (r.empty()) return std::nullopt;
        return Row(r[0], true);
    });
}

std::vector<StoredLevel> PostgresLevelStore::FindMany(const std::vector<std::string>& ids) {
    return Run([&](pqxx::work& w) {
        // Declared inside the lambda so that a retry starts with an empty list. Unknown ids are
        // skipped and a repeated id yields its level twice.
        std::vector<StoredLevel> found;
        for (const auto& id : ids) {
            auto r = w.exec_params("SELECT id, player, status, rating, published, json FROM levels WHERE id = $1", id);
            if (!r.empty()) found.push_back(Row(r[0], true));
        }
        return found;
    });
}

void PostgresLevelStore::Put(const StoredLevel& level) {
    Run([&](pqxx::work& w) {
        // On a conflict the row keeps its player and rating: putting a level with rating 0 over
        // one rated 4.5 leaves 4.5.
        w.exec_params(
            "INSERT INTO levels(id, player, status, rating, published, json) VALUES($1, $2, $3, $4, $5, $6) "
            "ON CONFLICT(id) DO UPDATE SET status = excluded.status, published = excluded.published, "
            "json = excluded.json",
            level.id, level.player, level.status, level.rating, level.published, level.json);
        return 0;
    });
}

bool PostgresLevelStore::Remove(const std::string& id, const std::string& player) {
    return Run([&](pqxx::work& w) {
        // Both id and player must match, so another player's request deletes nothing and gives
        // false.
        return w.exec_params("DELETE FROM levels WHERE id = $1 AND player = $2", id, player).affected_rows() > 0;
    });
}

bool PostgresLevelStore::SetStatus(const std::string& id, int status) {
    return Run([&](pqxx::work& w) {
        // Counts matched rows, so setting the status a level already has still gives true. The
        // published time stays, and with it the place in date order.
        return w.exec_params("UPDATE levels SET status = $2 WHERE id = $1", id, status).affected_rows() > 0;
    });
}

std::vector<StoredLevel> PostgresLevelStore::Page(int status, LevelOrder order, int offset, int limit) {
    return Run([&](pqxx::work& w) {
        // The final id DESC breaks ties, giving a fixed order, so levels with equal dates cannot
        // swap places between pages. The parameters go in as limit, then offset: offset 20 with
        // limit 10 gives rows 21 to 30, and an offset past the end an empty page.
        auto r = w.exec_params(order == LevelOrder::ByRating
                                   ? "SELECT id, player, status, rating, published, json FROM levels WHERE status = $1 "
                                     "ORDER BY rating DESC, published DESC, id DESC LIMIT $2 OFFSET $3"
                                   : "SELECT id, player, status, rating, published, json FROM levels WHERE status = $1 "
                                     "ORDER BY published DESC, id DESC LIMIT $2 OFFSET $3",
                               status, limit, offset);
        std::vector<StoredLevel> page;
        for (const auto& row : r) page.push_back(Row(row, true));
        return page;
    });
}

int PostgresLevelStore::Count(int status) {
    return Run([&](pqxx::work& w) {
        // exec_params1 throws unless exactly one row comes back; COUNT always gives one, holding 0
        // when no level has the status.
        return w.exec_params1("SELECT COUNT(*) FROM levels WHERE status = $1", status)[0].as<int>();
    });
}

std::vector<StoredLevel> PostgresLevelStore::List() {
    return Run([&](pqxx::work& w) {
        auto r = w.exec("SELECT id, player, status, rating, published FROM levels ORDER BY published DESC, id DESC");
        std::vector<StoredLevel> all;
        for (const auto& row : r) all.push_back(Row(row, false));
        return all;
    });
}

}  // namespace server
