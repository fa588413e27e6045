#pragma once
// SqliteLevelStore: the service's levels in one SQLite file (WAL, created on first start).
// Every statement binds its values as parameters; one connection, guarded by a mutex.
#include <mutex>
#include <string>

#include "server/LevelStore.h"

struct sqlite3;

namespace server {

class SqliteLevelStore : public LevelStore {
public:
    // Throws StoreError when the file cannot be opened or its table made.
    explicit SqliteLevelStore(const std::string& path);
    ~SqliteLevelStore() override;
    SqliteLevelStore(const SqliteLevelStore&) = delete;
    SqliteLevelStore& operator=(const SqliteLevelStore&) = delete;

    std::optional<StoredLevel> Find(const std::string& id) override;
    std::vector<StoredLevel> FindMany(const std::vector<std::string>& ids) override;
    void Put(const StoredLevel& level) override;
    bool Remove(const std::string& id, const std::string& player) override;
    bool SetStatus(const std::string& id, int status) override;
    std::vector<StoredLevel> Page(int status, LevelOrder order, int offset, int limit) override;
    int Count(int status) override;
    std::vector<StoredLevel> List() override;

private:
    std::optional<StoredLevel> FindLocked(const std::string& id);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace server
