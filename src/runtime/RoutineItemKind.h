#pragma once
// RoutineItemKind: the kinds of routine items whose templates live in skin folders.
enum class RoutineItemKind : int { Nodes = 2, Details = 3, Characters = 4 };
