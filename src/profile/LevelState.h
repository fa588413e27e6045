#pragma once
// LevelState: the player's progress on one level (values as stored).
#include <cstdint>

enum class LevelState : std::int32_t { Uncompleted = 0, Completed = 1, Skipped = 2 };
