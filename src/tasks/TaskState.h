#pragma once
// TaskState: whether a task has ever been met (values as stored).
#include <cstdint>

enum class TaskState : std::int32_t { Uncompleted = 0, Completed = 1 };
