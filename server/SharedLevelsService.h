#pragma once
// SharedLevelsService: the shared-levels commands of the game's client, checked and answered.
// A command arrives as the form fields "request" (the command's JSON text), "key" (its
// signature) and, for share and update, "json" (the level text) with "jsonkey". A signature is
// the MD5 of the text followed by the signing key. Every refusal is an answer "error" with a
// message; nothing stored changes unless the whole command is valid.
//
//   status  {"command":"status","player":P,"levels":[{"id":A},…]}   statuses of those ids
//   share   {"command":"share","player":P,"levels":[{"id":A}]} + json  publish (or replace own)
//   delete  {"command":"delete","player":P,"levels":[{"id":A}]}      withdraw own level
//   update  {"command":"update","player":P,"levels":[{"id":A,"status":1}]} [+ json]
//   levels  {"command":"levels","player":P,"status":S,"sorting":0|1,"page":N}  pages of 20
//
// Players can only ever put their levels into moderation (status Shared); Approved and
// Rejected are set by the moderator through the server program, never by a command.
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/LevelStore.h"

namespace server {

struct ServiceOptions {
    std::string signingKey;
    size_t maxLevelBytes = 4u << 20;
    int pageSize = 20;
    // Commands a player may send: a burst of `rateBurst`, refilled at `ratePerSecond`.
    double ratePerSecond = 5.0;
    double rateBurst = 60.0;
    // Unix milliseconds; replaceable so tests control dates and the rate limit.
    std::function<long long()> clock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
};

struct ServiceAnswer {
    int httpStatus = 200;
    std::string body;  // always a JSON object with "answer" and "message"
};

class SharedLevelsService {
public:
    SharedLevelsService(LevelStore& store, ServiceOptions options);

    // Thread-safe: the store serialises its own access and the rate table has its own lock.
    ServiceAnswer Handle(const std::string& request, const std::string& key, const std::optional<std::string>& json,
                         const std::optional<std::string>& jsonKey);

    // Signature of a text under this service's key (what a client must send).
    std::string Sign(const std::string& text) const;

private:
    bool TakeToken(const std::string& player);

    LevelStore& store_;
    ServiceOptions options_;
    struct Bucket {
        double tokens = 0.0;
        long long at = 0;
    };
    std::mutex rateMutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace server
