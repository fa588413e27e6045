#pragma once
// LoopType: a Counter loop counts passes down; a Switched loop only changes when switched.
enum class LoopType : int { Counter = 0, Switched = 1 };
