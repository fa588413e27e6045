#pragma once
// SharedLevelsSorting: the order in which the shared-levels service pages its levels.

enum class SharedLevelsSorting { ByDate = 0, ByRating = 1 };
