#pragma once
// GamePlacement: where a play of routines runs; decides template folders and timing rules.
enum class GamePlacement : int { Level = 0, Runner = 1, Manual = 2, Editor = 3, Preview = 4 };
