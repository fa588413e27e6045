#pragma once
// PathEndType: how a link's path ends at its target ("e" of a link), with its name and code table.
// Values are those of the level format and are stored as such; never renumber.
#include <string_view>

#include "level/EnumTable.h"

enum class PathEndType : int {
    None = 0,
    Arrow = 1,
};

inline constexpr EnumTable<PathEndType, 2> kPathEndTypeTable{{{
    {PathEndType::None, "None", ""},
    {PathEndType::Arrow, "Arrow", "a"},
}}};

// Enumerator name ("Arrow"); empty for a value outside the enumeration.
inline constexpr std::string_view ToName(PathEndType v) { return kPathEndTypeTable.Name(v); }
// Code of the level text ("a"); empty for None and for a value outside the enumeration.
inline constexpr std::string_view ToCode(PathEndType v) { return kPathEndTypeTable.Code(v); }
// Reading of a code: exact, case-sensitive; an unknown code gives `def`.
inline constexpr PathEndType PathEndTypeFromCode(std::string_view code, PathEndType def = PathEndType::None) {
    return kPathEndTypeTable.FromCode(code).value_or(def);
}
// Reading of an enumerator name; an unknown name gives `def`.
inline constexpr PathEndType PathEndTypeFromName(std::string_view name, PathEndType def = PathEndType::None) {
    return kPathEndTypeTable.FromName(name).value_or(def);
}
