#pragma once
// LevelStore: where the shared-levels service keeps published levels. One row per level: its
// service id, the player who published it, its moderation status, rating, level text and the
// time (unix milliseconds) its current content was published. Implementations serialise their
// own access, so one store can serve every request thread. A storage failure throws
// StoreError; the service turns it into an "error" answer and nothing half-written remains.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

struct StoredLevel {
    std::string id;
    std::string player;
    int status = 1;  // SharedLevelStatus: 0 not shared, 1 shared, 2 rejected, 3 approved
    double rating = 0.0;
    std::string json;
    long long published = 0;
};

enum class LevelOrder { ByDate = 0, ByRating = 1 };

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelStore {
public:
    virtual ~LevelStore() = default;

    virtual std::optional<StoredLevel> Find(const std::string& id) = 0;
    // The levels of those ids that exist, in the order of `ids`.
    virtual std::vector<StoredLevel> FindMany(const std::vector<std::string>& ids) = 0;
    // Inserts the level, or replaces the content, status and date of the row with its id.
    virtual void Put(const StoredLevel& level) = 0;
    // Removes the level when `player` published it; false when there was no such row.
    virtual bool Remove(const std::string& id, const std::string& player) = 0;
    // Moderation: false when there is no level with that id.
    virtual bool SetStatus(const std::string& id, int status) = 0;
    // One page of the levels with that status, newest (or best rated, then newest) first.
    virtual std::vector<StoredLevel> Page(int status, LevelOrder order, int offset, int limit) = 0;
    virtual int Count(int status) = 0;
    // Every level, newest first, without their texts (for the moderator's list).
    virtual std::vector<StoredLevel> List() = 0;
};

}  // namespace server
