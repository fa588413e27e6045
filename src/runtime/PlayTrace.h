#pragma once
// PlayTrace: a play's lines in the event trace (`tiberon --trace`), the same wherever the play
// runs (the level scene, `--play`):
//     {"event":"play","phase":"start","list":"preset","level":"3","placement":"Level"}
//     {"event":"play","phase":"end","outcome":"win",...}  (the fields of HeadlessPlay::Report)
// A watch of a recording adds "watch":true to both.
#include <string>

#include "runtime/GamePlacement.h"

class PlayTrace {
public:
    static const char* PlacementName(GamePlacement placement);
    static void Start(const std::string& list, const std::string& level, GamePlacement placement, bool watch = false);
    // `report` is the play's one-line JSON report; its fields follow "phase".
    static void End(const std::string& report, bool watch = false);
};
