#pragma once
// SkinState: whether the player may use a skin.
#include <cstdint>

enum class SkinState : std::int32_t { Closed = 0, Opened = 1 };
