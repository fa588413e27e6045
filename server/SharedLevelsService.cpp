/*
 * Checks signed level-sharing commands and turns them into store calls and JSON answers. Handle
 * takes each command through fixed gates: size, signatures, parsing, ids, then the player's rate
 * limit, and only after these does it touch the store. Each command branch builds its reply
 * through Answer or Error, and a store exception from any branch ends in one common storage
 * failure reply. Between calls the service itself changes only the table of rate buckets, which
 * has its own mutex.
 */
#include "server/SharedLevelsService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "engine/Json.h"
#include "engine/Md5.h"
#include "level/LevelInfo.h"

namespace server {
namespace {

constexpr size_t kMaxTextLength = 256;    // player and level ids
constexpr size_t kMaxRequestBytes = 64u << 10;  // a command text (the level travels apart)
constexpr size_t kMaxStatusIds = 500;

using engine::Json;

// Most refusals travel as HTTP 200 and are told apart by the "answer" member; callers pass another
// status for size, rate and storage failures.
ServiceAnswer Error(const std::string& message, int httpStatus = 200) {
    return {httpStatus, "{\"answer\":\"error\",\"message\":" + Json::Quote(message) + "}"};
}

// Compares without stopping at the first difference, so a signature cannot be guessed byte by
// byte from answer times.
bool SameText(const std::string& a, const std::string& b) {
    // The loop below indexes b by a's length, so unequal sizes must leave here.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Accepts 1 to 256 bytes, not characters. The cast to unsigned matters: where char is signed, the
// bytes of non-ASCII UTF-8 text would be negative and count as control characters.
bool ValidId(const std::string& id) {
    if (id.empty() || id.size() > kMaxTextLength) return false;
    return std::none_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

void AppendLevel(std::string& out, const StoredLevel& level, bool withJson) {
    // fmt writes the shortest text that reads back as the same double, while std::to_string would
    // cut the rating to six decimals.
    out += "{\"id\":" + Json::Quote(level.id) + ",\"status\":" + std::to_string(level.status) +
           ",\"player\":" + Json::Quote(level.player) + ",\"rating\":" + fmt::format("{}", level.rating);
    if (withJson) {
        // The text was parsed as a level object before it was stored, so it nests as it is.
        out += ",\"json\":";
        out += level.json;
    }
    out += '}';
}

// The count is passed apart from the list because they can differ: a "levels" answer may hold 20
// entries while the count says 45 have that status.
std::string Answer(const std::string& message, int count, const std::vector<StoredLevel>& levels, bool withJson) {
    std::string out = "{\"answer\":\"ok\",\"message\":" + Json::Quote(message) +
                      ",\"levelsCount\":" + std::to_string(count) + ",\"levels\":[";
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i) out += ',';
        AppendLevel(out, levels[i], withJson);
    }
    return out + "]}";
}

// The one level a share, delete or update names.
std::optional<std::string> SingleId(const Json::Value& command, int* status = nullptr) {
    // Exactly one entry is accepted; an empty or longer list gives nullopt, so a command can't
    // quietly act on just the first of several levels.
    const auto& levels = Json::GetArray(command, "levels");
    if (levels.size() != 1 || !levels[0].is_object()) return std::nullopt;
    const Json::Value* id = Json::Find(levels[0], "id");
    if (!id || !id->is_string()) return std::nullopt;
    if (status) *status = Json::GetInt(levels[0], "status", -1);
    return id->get<std::string>();
}

}  // namespace

// Only a reference to the store is kept, so the caller must keep the store alive longer than the
// service.
SharedLevelsService::SharedLevelsService(LevelStore& store, ServiceOptions options)
    : store_(store), options_(std::move(options)) {}

std::string SharedLevelsService::Sign(const std::string& text) const { return engine::Md5Hex(text + options_.signingKey); }

// A token bucket for each player. With a burst of 60 and 5 a second, 60 commands pass at once and
// the 61st is refused; 200 ms later 0.2 * 5 = 1 token is back and one more passes.
bool SharedLevelsService::TakeToken(const std::string& player) {
    long long now = options_.clock();
    std::lock_guard lock(rateMutex_);
    // The sweep walks the whole table under the lock, so it waits until there are more than 100000
    // players.
    if (buckets_.size() > 100000) {
        // Forget players whose bucket has refilled completely: they would start full anyway.
        for (auto it = buckets_.begin(); it != buckets_.end();) {
            double refill = (now - it->second.at) / 1000.0 * options_.ratePerSecond;
            it = (it->second.tokens + refill >= options_.rateBurst) ? buckets_.erase(it) : std::next(it);
        }
    }
    // try_emplace leaves an existing bucket as it is, so only a new player starts with the full
    // burst.
    auto [it, fresh] = buckets_.try_emplace(player, Bucket{options_.rateBurst, now});
    Bucket& b = it->second;
    if (!fresh) {
        b.tokens = std::min(options_.rateBurst, b.tokens + (now - b.at) / 1000.0 * options_.ratePerSecond);
        b.at = now;
    }
    // A refused command takes no token, but the refill just added stays in the bucket.
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
}

ServiceAnswer SharedLevelsService::Handle(const std::string& request, const std::string& key,
                                          const std::optional<std::string>& json,
                                          const std::optional<std::string>& jsonKey) {
    if (request.empty() || request.size() > kMaxRequestBytes) return Error("bad request");
    // Signatures cover the raw text, so they are checked before parsing; parsing and writing the
    // JSON again could change its bytes.
    if (!SameText(key, Sign(request))) return Error("bad signature");
    if (json.has_value() != jsonKey.has_value()) return Error("bad signature");
    if (json) {
        // The size is checked first so that an oversized text is never hashed.
        if (json->size() > options_.maxLevelBytes) return Error("level too large", 413);
        if (!SameText(*jsonKey, Sign(*json))) return Error("bad signature");
    }

    auto parsed = Json::Parse(request);
    if (!parsed || !parsed.value.is_object()) return Error("request is not a JSON object");
    const Json::Value& command = parsed.value;
    const Json::Value* playerValue = Json::Find(command, "player");
    const Json::Value* nameValue = Json::Find(command, "command");
    if (!playerValue || !playerValue->is_string() || !nameValue || !nameValue->is_string())
        return Error("request needs a command and a player");
    const std::string player = playerValue->get<std::string>();
    const std::string name = nameValue->get<std::string>();
    // Must come before TakeToken, which stores the player id as a key of the bucket table.
    if (!ValidId(player)) return Error("bad player id");
    // Placed after the signature check, so a command with a bad signature can't use up the tokens
    // of the player it names.
    if (!TakeToken(player)) return Error("too many requests, try again later", 429);

    try {
        if (name == "status") {
            const auto& levels = Json::GetArray(command, "levels");
            if (levels.size() > kMaxStatusIds) return Error("too many levels");
            std::vector<std::string> ids;
            for (const auto& entry : levels) {
                std::string id = Json::GetString(entry, "id");
                if (!ValidId(id)) return Error("bad level id");
                ids.push_back(std::move(id));
            }
            auto found = store_.FindMany(ids);
            std::vector<StoredLevel> answer;
            // Replies in the order asked, one entry for each id, repeats included. An id the store
            // doesn't have gets status 0 and an empty player.
            for (const auto& id : ids) {
                auto it = std::find_if(found.begin(), found.end(), [&](const StoredLevel& l) { return l.id == id; });
                if (it != found.end()) answer.push_back(*it);
                else answer.push_back(StoredLevel{id, "", 0, 0.0, "", 0});
            }
            return {200, Answer("", static_cast<int>(answer.size()), answer, false)};
        }
        if (name == "share" || name == "update") {
            // Stays -1 unless SingleId fills it, and -1 fails the check for status 1 below.
            int status = -1;
            auto id = SingleId(command, name == "update" ? &status : nullptr);
            if (!id || !ValidId(*id)) return Error("bad level id");
            if (name == "update" && status != 1) return Error("a level can only be sent for review");
            auto existing = store_.Find(*id);
            if (existing && existing->player != player) return Error("level id belongs to another player");
            StoredLevel level;
            // A new text must parse as a level with a main routine. Without one, "share" is
            // refused, and "update" reuses the stored text if the level exists.
            if (json) {
                std::string problem;
                auto info = LevelInfo::Parse(*json, &problem);
                if (!info) return Error("level unreadable: " + problem);
                if (!info->mainRoutine) return Error("level has no main routine");
                // Kept byte for byte. AppendLevel later puts it into answers unquoted, so only
                // text that passed the parse above may be stored.
                level.json = *json;
            } else if (name == "share" || !existing) {
                return Error(name == "share" ? "level text missing" : "no such level");
            } else {
                level.json = existing->json;
            }
            level.id = *id;
            level.player = player;
            // Any share or update returns the level to status 1, even an approved one, so changed
            // content has to be moderated again.
            level.status = 1;
            // The rating survives a replacement, while the date is renewed and moves the level up
            // in the date order.
            level.rating = existing ? existing->rating : 0.0;
            level.published = options_.clock();
            store_.Put(level);
            return {200, Answer(name == "share" ? "level shared" : "level updated", 1, {level}, false)};
        }
        if (name == "delete") {
            auto id = SingleId(command);
            if (!id || !ValidId(*id)) return Error("bad level id");
            auto existing = store_.Find(*id);
            if (!existing) return Error("no such level");
            if (existing->player != player) return Error("level id belongs to another player");
            // The store gets the player as well and deletes only a row matching both; the checks
            // above serve to give a distinct message for each case.
            store_.Remove(*id, player);
            return {200, Answer("level deleted", 0, {}, false)};
        }
        if (name == "levels") {
            int status = Json::GetInt(command, "status", -1);
            int sorting = Json::GetInt(command, "sorting", 0);
            int page = Json::GetInt(command, "page", 0);
            if (status < 0 || status > 3) return Error("bad status");
            if (sorting != 0 && sorting != 1) return Error("bad sorting");
            // The upper limit keeps the offset within int: 1000000 * 20 is 20,000,000 at the
            // default page size.
            if (page < 0 || page > 1000000) return Error("bad page");
            auto levels = store_.Page(status, sorting == 1 ? LevelOrder::ByRating : LevelOrder::ByDate,
                                      page * options_.pageSize, options_.pageSize);
            return {200, Answer("", store_.Count(status), levels, true)};
        }
        return Error("unknown command");
    } catch (const StoreError& e) {
        // The details go to the server's own log output; the client learns only that storage
        // failed.
        std::fprintf(stderr, "tiberon-server: %s\n", e.what());
        return Error("storage failure", 500);
    }
}

}  // namespace server
