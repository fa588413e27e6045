#pragma once
// LevelSharingResult: one answer of the shared-levels service. "error" in `answer` marks a
// failure, with the reason in `message`. Reading an answer never throws: a body that is not a
// JSON object of the expected shape, one over the size limit, or a level over the level limits
// reads as an "error" result saying what was wrong, so it reaches the error callback.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "sharing/SharedLevelInfo.h"

struct LevelSharingResult {
    std::string answer;
    std::string message;
    int levelsCount = 0;
    std::vector<SharedLevelInfo> levels;

    // Answers larger than this are refused unread.
    static constexpr size_t kMaxBodyBytes = 8u << 20;

    LevelSharingResult() = default;
    LevelSharingResult(std::string answer, std::string message)
        : answer(std::move(answer)), message(std::move(message)) {}
    // From a parsed answer object.
    explicit LevelSharingResult(const engine::Json::Value& json);

    // From the body of an answer as it came. The level content may be a nested object or a JSON
    // string holding the level text; a body in the service's older escaped form, which is only
    // JSON after its escapes are undone, is read too.
    static LevelSharingResult FromBody(std::string_view body);

    bool isError() const { return answer == "error"; }
};
