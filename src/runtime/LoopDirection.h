#pragma once
// LoopDirection: Next sends runners through the loop body (link 0), Skip out of it (link 1).
enum class LoopDirection : int { None = 0, Next = 1, Skip = 2 };
