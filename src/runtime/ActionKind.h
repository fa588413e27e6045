#pragma once
// ActionKind: what an Action node does to a runner passing it.
enum class ActionKind : int { None = 0, SpeedUp = 1, SpeedDown = 2, Switch = 3, BatteryFull = 4, EmitWave = 5 };
