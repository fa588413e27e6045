#pragma once
// CompareType: how a task's result is compared with its target ("c" of a task), with its name and code table.
// Values are those of the level format and are stored as such; never renumber.
#include <string_view>

#include "level/EnumTable.h"

enum class CompareType : int {
    Equal = 0,
    Less = 1,
    LessOrEqual = 2,
    Greater = 3,
    GreaterOrEqual = 4,
};

inline constexpr EnumTable<CompareType, 5> kCompareTypeTable{{{
    {CompareType::Equal, "Equal", "="},
    {CompareType::Less, "Less", "<"},
    {CompareType::LessOrEqual, "LessOrEqual", "<="},
    {CompareType::Greater, "Greater", ">"},
    {CompareType::GreaterOrEqual, "GreaterOrEqual", ">="},
}}};

// Enumerator name ("Less"); empty for a value outside the enumeration.
inline constexpr std::string_view ToName(CompareType v) { return kCompareTypeTable.Name(v); }
// Code of the level text ("<"); empty for a value outside the enumeration.
inline constexpr std::string_view ToCode(CompareType v) { return kCompareTypeTable.Code(v); }
// Reading of a code: exact, case-sensitive; an unknown code gives `def`.
inline constexpr CompareType CompareTypeFromCode(std::string_view code, CompareType def = CompareType::Equal) {
    return kCompareTypeTable.FromCode(code).value_or(def);
}
// Reading of an enumerator name; an unknown name gives `def`.
inline constexpr CompareType CompareTypeFromName(std::string_view name, CompareType def = CompareType::Equal) {
    return kCompareTypeTable.FromName(name).value_or(def);
}
