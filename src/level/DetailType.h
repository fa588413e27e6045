#pragma once
// DetailType: kind of a routine detail ("t" of a detail), with its name and code table.
// Values are those of the level format and are stored as such; never renumber.
#include <string_view>

#include "level/EnumTable.h"

enum class DetailType : int {
    None = 0,
    DottedLine = 1,
    Comment = 2,
    Help = 3,
    CommentLine = 4,
};

inline constexpr EnumTable<DetailType, 5> kDetailTypeTable{{{
    {DetailType::None, "None", ""},
    {DetailType::DottedLine, "DottedLine", "l"},
    {DetailType::Comment, "Comment", "c"},
    {DetailType::Help, "Help", "h"},
    {DetailType::CommentLine, "CommentLine", "cl"},
}}};

// Enumerator name ("DottedLine"); empty for a value outside the enumeration.
inline constexpr std::string_view ToName(DetailType v) { return kDetailTypeTable.Name(v); }
// Code of the level text ("l"); empty for None and for a value outside the enumeration.
inline constexpr std::string_view ToCode(DetailType v) { return kDetailTypeTable.Code(v); }
// Reading of a code: exact, case-sensitive; an unknown code gives `def`.
inline constexpr DetailType DetailTypeFromCode(std::string_view code, DetailType def = DetailType::None) {
    return kDetailTypeTable.FromCode(code).value_or(def);
}
// Reading of an enumerator name; an unknown name gives `def`.
inline constexpr DetailType DetailTypeFromName(std::string_view name, DetailType def = DetailType::None) {
    return kDetailTypeTable.FromName(name).value_or(def);
}
