#pragma once
// NodeFlip: orientation of a node picture ("f" of a node), with its name and code table.
// Values are those of the level format and are stored as such; never renumber.
#include <string_view>

#include "level/EnumTable.h"

enum class NodeFlip : int {
    Default = 0,
    TurnLeft = 1,
    TurnRight = 2,
    Turn180 = 3,
    FlipHorizontal = 4,
    FlipVertical = 5,
};

inline constexpr EnumTable<NodeFlip, 6> kNodeFlipTable{{{
    {NodeFlip::Default, "Default", ""},
    {NodeFlip::TurnLeft, "TurnLeft", "l"},
    {NodeFlip::TurnRight, "TurnRight", "r"},
    {NodeFlip::Turn180, "Turn180", "a"},
    {NodeFlip::FlipHorizontal, "FlipHorizontal", "h"},
    {NodeFlip::FlipVertical, "FlipVertical", "v"},
}}};

// Enumerator name ("TurnLeft"); empty for a value outside the enumeration.
inline constexpr std::string_view ToName(NodeFlip v) { return kNodeFlipTable.Name(v); }
// Code of the level text ("l"); empty for Default and for a value outside the enumeration.
inline constexpr std::string_view ToCode(NodeFlip v) { return kNodeFlipTable.Code(v); }
// Reading of a code: exact, case-sensitive; an unknown code gives `def`.
inline constexpr NodeFlip NodeFlipFromCode(std::string_view code, NodeFlip def = NodeFlip::Default) {
    return kNodeFlipTable.FromCode(code).value_or(def);
}
// Reading of an enumerator name; an unknown name gives `def`.
inline constexpr NodeFlip NodeFlipFromName(std::string_view name, NodeFlip def = NodeFlip::Default) {
    return kNodeFlipTable.FromName(name).value_or(def);
}
