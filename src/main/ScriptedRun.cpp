/*
 * Prepares and performs a scripted run: the script is loaded and checked, the headless drivers are
 * chosen, and the loop is then driven by the engine's ScriptRunner.
 */
#include "main/ScriptedRun.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Resources.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/UrlOpener.h"

std::optional<engine::platform::DriverScript> ScriptedRun::Load(const std::string& file) {
    auto text = engine::Resources::ReadFile(file);
    if (!text) {
        std::fprintf(stderr, "tiberon: --input %s: cannot read the file\n", file.c_str());
        return std::nullopt;
    }
    std::string error;
    auto script = engine::platform::DriverScript::Parse(*text, &error);
    // A parse failure prints its reason and returns the empty optional, so callers need only test
    // the result.
    if (!script) std::fprintf(stderr, "tiberon: %s: %s\n", file.c_str(), error.c_str());
    return script;
}

void ScriptedRun::UseHeadlessDrivers() {
    // SDL reads these variables when it initialises, so this must run earlier.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::platform::UrlOpener::SetBrowserEnabled(false);
}

int ScriptedRun::Run(engine::platform::GameLoop& loop, engine::platform::DriverScript script, double maxSeconds) {
    engine::platform::ScriptRunner::Options options;
    options.maxSeconds = maxSeconds;
    return engine::platform::ScriptRunner(loop, std::move(script), options).Run();
}
