#pragma once
// GameType: what kind of play the level scene runs, derived from the current level list.
#include <cstdint>

enum class GameType : std::int32_t { Level = 0, Runner = 1 };
