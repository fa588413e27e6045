#pragma once
// EnemyType: kind of the enemies of a wave ("t" of a wave), with its name and code table.
// Values are those of the level format and are stored as such; never renumber.
#include <string_view>

#include "level/EnumTable.h"

enum class EnemyType : int {
    None = 0,
    Bit = 1,
    Glitch = 2,
    Battery = 3,
};

inline constexpr EnumTable<EnemyType, 4> kEnemyTypeTable{{{
    {EnemyType::None, "None", ""},
    {EnemyType::Bit, "Bit", "b"},
    {EnemyType::Glitch, "Glitch", "g"},
    {EnemyType::Battery, "Battery", "f"},
}}};

// Enumerator name ("Bit"); empty for a value outside the enumeration.
inline constexpr std::string_view ToName(EnemyType v) { return kEnemyTypeTable.Name(v); }
// Code of the level text ("b"); empty for None and for a value outside the enumeration.
inline constexpr std::string_view ToCode(EnemyType v) { return kEnemyTypeTable.Code(v); }
// Reading of a code: exact, case-sensitive; an unknown code gives `def`.
inline constexpr EnemyType EnemyTypeFromCode(std::string_view code, EnemyType def = EnemyType::None) {
    return kEnemyTypeTable.FromCode(code).value_or(def);
}
// Reading of an enumerator name; an unknown name gives `def`.
inline constexpr EnemyType EnemyTypeFromName(std::string_view name, EnemyType def = EnemyType::None) {
    return kEnemyTypeTable.FromName(name).value_or(def);
}
