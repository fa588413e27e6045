#pragma once
// LevelLimits: the most a level text may hold, far beyond what any level needs. Every reader of
// level text (the game, the tools, the editor, the shared levels) refuses more with one line,
// so that no text can make reading, playing or writing a level run away with time or memory.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/Json.h"

class LevelLimits {
public:
    static constexpr std::size_t kMaxTextBytes = 8u << 20;  // the whole level text
    static constexpr std::size_t kMaxRoutines = 500;
    static constexpr std::size_t kMaxNodesPerRoutine = 5000;
    static constexpr std::size_t kMaxNodes = 20000;  // in all routines together
    static constexpr std::size_t kMaxLinksPerNode = 64;
    static constexpr std::size_t kMaxWavesPerRoutine = 1000;
    static constexpr std::size_t kMaxDetailsPerRoutine = 5000;
    static constexpr std::size_t kMaxTasks = 100;
    static constexpr std::size_t kMaxIdLength = 256;     // characters of the level id
    static constexpr std::size_t kMaxTextLength = 4096;  // characters of any other text kept

    // Null when a text of that many bytes may be a level, else why not.
    static std::optional<std::string> CheckTextSize(std::size_t bytes);
    // Null when the parsed level (a JSON object) keeps within every limit, else the first
    // limit it passes, naming where, for example "routine 3 has 6000 nodes (at most 5000)".
    static std::optional<std::string> Check(const engine::Json::Value& level);
};
