#pragma once
// NodeType: kind of a node, with its name and code table.
// Values are those of the level format and are stored as such; never renumber.
#include <string_view>

#include "level/EnumTable.h"

enum class NodeType : int {
    None = 0,
    Begin = 1,
    End = 2,
    Object = 3,
    Action = 4,
    Condition = 5,
    ManualCondition = 6,
    Loop = 7,
    ManualLoop = 8,
    Input = 9,
    ManualInput = 10,
    Subroutine = 11,
    Turn = 12,
    Jumper = 13,
    Point = 14,
    UnionBegin = 15,
    UnionEnd = 16,
    FiniteGame = 17,
    EndlessGame = 18,
    Help = 19,
    Button = 20,
    Parallel = 21,
};

inline constexpr EnumTable<NodeType, 22> kNodeTypeTable{{{
    {NodeType::None, "None", ""},
    {NodeType::Begin, "Begin", "b"},
    {NodeType::End, "End", "e"},
    {NodeType::Object, "Object", "o"},
    {NodeType::Action, "Action", "a"},
    {NodeType::Condition, "Condition", "c"},
    {NodeType::ManualCondition, "ManualCondition", "mc"},
    {NodeType::Loop, "Loop", "l"},
    {NodeType::ManualLoop, "ManualLoop", "ml"},
    {NodeType::Input, "Input", "i"},
    {NodeType::ManualInput, "ManualInput", "mi"},
    {NodeType::Subroutine, "Subroutine", "s"},
    {NodeType::Turn, "Turn", "t"},
    {NodeType::Jumper, "Jumper", "j"},
    {NodeType::Point, "Point", "p"},
    {NodeType::UnionBegin, "UnionBegin", "ub"},
    {NodeType::UnionEnd, "UnionEnd", "ue"},
    {NodeType::FiniteGame, "FiniteGame", "gf"},
    {NodeType::EndlessGame, "EndlessGame", "ge"},
    {NodeType::Help, "Help", "h"},
    {NodeType::Button, "Button", "bt"},
    {NodeType::Parallel, "Parallel", "pl"},
}}};

// Enumerator name ("Begin"); empty for a value outside the enumeration.
inline constexpr std::string_view ToName(NodeType v) { return kNodeTypeTable.Name(v); }
// Code of the level text ("b"); empty for None and for a value outside the enumeration.
inline constexpr std::string_view ToCode(NodeType v) { return kNodeTypeTable.Code(v); }
// Reading of a code: exact, case-sensitive; an unknown code gives `def`.
inline constexpr NodeType NodeTypeFromCode(std::string_view code, NodeType def = NodeType::None) {
    return kNodeTypeTable.FromCode(code).value_or(def);
}
// Reading of an enumerator name; an unknown name gives `def`.
inline constexpr NodeType NodeTypeFromName(std::string_view name, NodeType def = NodeType::None) {
    return kNodeTypeTable.FromName(name).value_or(def);
}
