#pragma once
// PostgresLevelStore: the same levels table on a PostgreSQL server, for a service that outgrows
// one machine. Every statement is parameterised; one connection, guarded by a mutex, and
// re-opened once when the server dropped it.
#include <memory>
#include <mutex>
#include <string>

#include "server/LevelStore.h"

namespace server {

class PostgresLevelStore : public LevelStore {
public:
    // `url` is a libpq connection string or URI. Throws StoreError when it cannot connect or
    // make the table.
    explicit PostgresLevelStore(std::string url);
    ~PostgresLevelStore() override;
    PostgresLevelStore(const PostgresLevelStore&) = delete;
    PostgresLevelStore& operator=(const PostgresLevelStore&) = delete;

    std::optional<StoredLevel> Find(const std::string& id) override;
    std::vector<StoredLevel> FindMany(const std::vector<std::string>& ids) override;
    void Put(const StoredLevel& level) override;
    bool Remove(const std::string& id, const std::string& player) override;
    bool SetStatus(const std::string& id, int status) override;
    std::vector<StoredLevel> Page(int status, LevelOrder order, int offset, int limit) override;
    int Count(int status) override;
    std::vector<StoredLevel> List() override;

private:
    template <typename F>
    auto Run(F&& work);

    std::string url_;
    struct Connection;  // the library's connection, kept out of this header
    std::unique_ptr<Connection> connection_;
    std::mutex mutex_;
};

}  // namespace server
