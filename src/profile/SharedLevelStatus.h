#pragma once
// SharedLevelStatus: where a level stands on the shared-levels service (values as stored and sent).
#include <cstdint>

enum class SharedLevelStatus : std::int32_t { NotShared = 0, Shared = 1, Rejected = 2, Approved = 3 };
