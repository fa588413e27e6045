#pragma once
// TaskValueType: which of a task's values a screen asks for.
#include <cstdint>

enum class TaskValueType : std::int32_t { Temp = 0, Last = 1, Best = 2, Task = 3 };
