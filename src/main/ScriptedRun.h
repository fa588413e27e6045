#pragma once
// ScriptedRun: what `tiberon --input FILE` sets up around a run, for the game and for --play:
// the script read and checked before anything starts, SDL's windowless video and silent audio
// drivers chosen (a scripted run never opens a window or a sound device), no browser, and the
// run itself through the engine's ScriptRunner.
#include <optional>
#include <string>

#include "engine/platform/DriverScript.h"

namespace engine::platform {
class GameLoop;
}

class ScriptedRun {
public:
    // The script of `file`; null after one line on stderr ("tiberon: FILE: line N: ...").
    static std::optional<engine::platform::DriverScript> Load(const std::string& file);
    // Before SDL starts: the offscreen and silent drivers, whatever the environment says.
    static void UseHeadlessDrivers();
    // Runs the script on the loop; returns the exit status.
    static int Run(engine::platform::GameLoop& loop, engine::platform::DriverScript script, double maxSeconds);
};
