#pragma once
// ReplayCode: a recorded play as a short code a player can read aloud or paste: the level (its
// list and id), the seed of the play's random draws and every tap as (frame, routine, node).
// The bytes are a version, varints and the level id's text, followed by a three-byte check (the
// start of the MD5 of the rest); they are written in base32 (A-Z, 2-7, no padding) in groups of
// five joined by "-". Reading ignores case, dashes and spaces; a code that does not decode or
// fails its check reads as nothing, with the reason.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ReplayCode {
public:
    // Which campaign a level is in (the runner has no wins to replay).
    enum class List : std::uint8_t { Preset = 0, Strong = 1 };
    struct Tap {
        std::uint32_t frame = 0;  // frames of play since the start, at 60 a second
        std::uint32_t routineId = 0;
        std::uint32_t nodeId = 0;
    };
    struct Recording {
        List list = List::Preset;
        std::string levelId;
        std::uint32_t seed = 0;
        std::vector<Tap> taps;  // in frame order
    };

    static constexpr size_t kMaxTaps = 10000;

    static std::string Encode(const Recording& recording);
    static std::optional<Recording> Decode(std::string_view code, std::string* error = nullptr);

    static std::string_view ListName(List list);
    static std::optional<List> ParseList(std::string_view name);
};
