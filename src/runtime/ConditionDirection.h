#pragma once
// ConditionDirection: the link a Condition node sends runners along (Left: link 0, Right: link 1).
enum class ConditionDirection : int { Left = 0, Right = 1 };
