#pragma once
// FinishResult: how a runner play ended.
enum class FinishResult : int { BatteryEmpty = 0, Killed = 1, Finished = 2 };
