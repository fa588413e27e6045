#pragma once
// TaskType: what a task measures ("t" of a task), with its name and code table.
// Values are those of the level format and are stored as such; never renumber.
#include <string_view>

#include "level/EnumTable.h"

enum class TaskType : int {
    None = 0,
    CollectBits = 1,
    MaxSpeed = 2,
    MoveWay = 3,
    PlayTime = 4,
    BatteryLevel = 5,
    TouchesCount = 6,
};

inline constexpr EnumTable<TaskType, 7> kTaskTypeTable{{{
    {TaskType::None, "None", ""},
    {TaskType::CollectBits, "CollectBits", "cb"},
    {TaskType::MaxSpeed, "MaxSpeed", "ms"},
    {TaskType::MoveWay, "MoveWay", "mw"},
    {TaskType::PlayTime, "PlayTime", "pt"},
    {TaskType::BatteryLevel, "BatteryLevel", "bl"},
    {TaskType::TouchesCount, "TouchesCount", "tc"},
}}};

// Enumerator name ("CollectBits"); empty for a value outside the enumeration.
inline constexpr std::string_view ToName(TaskType v) { return kTaskTypeTable.Name(v); }
// Code of the level text ("cb"); empty for None and for a value outside the enumeration.
inline constexpr std::string_view ToCode(TaskType v) { return kTaskTypeTable.Code(v); }
// Reading of a code: exact, case-sensitive; an unknown code gives `def`.
inline constexpr TaskType TaskTypeFromCode(std::string_view code, TaskType def = TaskType::None) {
    return kTaskTypeTable.FromCode(code).value_or(def);
}
// Reading of an enumerator name; an unknown name gives `def`.
inline constexpr TaskType TaskTypeFromName(std::string_view name, TaskType def = TaskType::None) {
    return kTaskTypeTable.FromName(name).value_or(def);
}
