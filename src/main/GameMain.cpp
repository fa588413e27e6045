// tiberon: the game. Starts the boot scene in a window at up to 60 frames per second; or, with
// --screenshot, renders offscreen in fixed 1/60 s frames and writes one frame as a PNG; or,
// with --input, plays a script of taps, keys and screenshots through the whole game offscreen.
//
//   tiberon [--data-dir DIR] [--lang CODE] [--size WxH] [--seed N] [--trace] [--developer]
//           [--input SCRIPT [--max-seconds S]] [--open WINDOW [KEY=VALUE...]] [--config FILE]
//   tiberon --screenshot OUT.png --at SECONDS [--lang CODE] [--size WxH] [--data-dir DIR]
//   tiberon --startup-time      prints the milliseconds to the first drawn frame of the splash
//   tiberon --play FILE ...     plays one level (see LevelPlayer)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/App.h"
#include "app/Bench.h"
#include "app/GameScenes.h"
#include "devtools/DevelopTools.h"
#include "engine/Engine.h"
#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/OpenableWindows.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Trace.h"
#include "engine/platform/GameLoop.h"
#include "engine/ui/EventSystem.h"
#include "main/CommandLine.h"
#include "main/LevelPlayer.h"
#include "main/ScreenSize.h"
#include "main/ScriptedRun.h"
#include "profile/Settings.h"
#include "runtime/GameRandom.h"

namespace {

struct Arguments {
    std::string dataDir;
    std::string screenshot;
    double at = -1.0;
    std::string lang;
    int width = 1080;
    int height = 1920;
    bool startupTime = false;
    bool developer = false;
    std::string input;
    bool trace = false;
    double maxSeconds = 600.0;
    std::optional<std::uint32_t> seed;
    engine::OpenableWindows::Request open;
};

constexpr const char* kUsage =
    "tiberon [--data-dir DIR] [--lang CODE] [--size WxH] [--seed N] [--trace] [--developer] [--input SCRIPT] "
    "[--max-seconds S] [--open WINDOW [KEY=VALUE...]] [--config FILE] [--screenshot OUT.png --at SECONDS] [--startup-time]";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "tiberon: %s (tiberon --help lists the options)\n", problem.c_str());
    return 2;
}

// Empty on success, else the problem.
std::string Parse(const std::vector<std::string>& args, Arguments& out, bool& help) {
    CLI::App app("Tiberon", "tiberon");
    app.set_help_flag();
    CommandLine::Text dataDir, screenshot, at, lang, size, input, maxSeconds, seed, config;
    std::vector<std::string> open;
    app.add_flag("-h,--help", help);
    CommandLine::AddValue(app, "--data-dir", dataDir);
    CommandLine::AddValue(app, "--screenshot", screenshot);
    CommandLine::AddValue(app, "--at", at);
    CommandLine::AddValue(app, "--lang", lang);
    CommandLine::AddValue(app, "--size", size);
    app.add_flag("--startup-time", out.startupTime);
    CommandLine::AddValue(app, "--input", input);
    app.add_flag("--trace", out.trace);
    app.add_flag("--developer", out.developer);
    CommandLine::AddValue(app, "--max-seconds", maxSeconds);
    CommandLine::AddValue(app, "--seed", seed);
    CLI::Option* openOption = app.add_option("--open", open)->expected(0, 1 << 16);
    CommandLine::AddValue(app, "--config", config);
    for (const std::string& problem :
         {CommandLine::Parse(app, args), CommandLine::NonEmpty(dataDir, out.dataDir, "--data-dir needs a folder"),
          CommandLine::NonEmpty(screenshot, out.screenshot, "--screenshot needs a file"),
          CommandLine::NonEmpty(input, out.input, "--input needs a script file"),
          CommandLine::MaxSeconds(maxSeconds, out.maxSeconds), CommandLine::Seed(seed, out.seed)})
        if (!problem.empty()) return problem;
    if (at) {
        auto t = engine::Invariant::ParseDouble(*at);
        if (!t || !(*t >= 0.0) || *t > 3600.0) return "--at needs seconds from 0 to 3600";
        out.at = *t;
    }
    if (std::string problem = CommandLine::Lang(lang, out.lang); !problem.empty()) return problem;
    if (size && !ScreenSize::Parse(*size, out.width, out.height)) return "--size needs WxH, for example 1080x2340";
    if (config) {
        // Members of the file replace those of resources/config.json for this run.
        if (config->empty()) return "--config needs a file";
        auto text = engine::Resources::ReadFile(*config);
        if (!text) return "--config " + *config + ": cannot be read";
        if (std::string problem = Settings::SetOverrides(*text); !problem.empty()) return "--config " + *config + ": " + problem;
    }
    if (openOption->count() > 0) {
        std::string problem = engine::OpenableWindows::Parse(open, out.open, Bench::HasWindowTemplate);
        if (!problem.empty()) return problem;
    }
    if (!out.screenshot.empty() && out.at < 0.0) return "--screenshot needs --at SECONDS";
    if (out.screenshot.empty() && out.at >= 0.0) return "--at goes with --screenshot";
    if (!out.screenshot.empty() && !out.input.empty()) return "--screenshot and --input do not go together (use shot in the script)";
    if (maxSeconds && out.input.empty()) return "--max-seconds goes with --input";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!engine::Resources::RootHasContent()) {
        std::fprintf(stderr, "tiberon: no game data: the resources folder %s is missing or empty\n",
                     engine::Resources::Root().c_str());
        return 2;
    }
    for (const auto& a : args)
        if (a == "--play") return RunLevelPlayer(args);
    Arguments options;
    bool help = false;
    if (std::string problem = Parse(args, options, help); !problem.empty()) return Usage(problem);
    if (help) {
        std::printf("usage: %s\n", kUsage);
        return 0;
    }
    const bool scripted = !options.input.empty();
    const bool offscreen = !options.screenshot.empty() || scripted;

    // A script is checked whole before anything starts.
    std::optional<engine::platform::DriverScript> script;
    if (scripted) {
        script = ScriptedRun::Load(options.input);
        if (!script) return 2;
        ScriptedRun::UseHeadlessDrivers();
    } else if (offscreen) {
        // Pictures need no display and no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (options.trace) engine::Trace::Enable();
    if (options.seed) GameRandom::SetRunSeed(*options.seed);
    // A screenshot or a script never touches the player's own progress unless a folder is named.
    if (!options.dataDir.empty() || !offscreen) {
        auto opened = engine::Preferences::OpenFolder(options.dataDir.empty() ? App::DataFolder()
                                                                              : std::filesystem::path(options.dataDir));
        using Failure = engine::Preferences::Opened::Failure;
        if (opened.failure == Failure::InUse || opened.failure == Failure::Busy) {
            // Another game (or program) has the player's progress: playing on would lose some.
            std::fprintf(stderr, "tiberon: %s\n", opened.reason.c_str());
            return 1;
        }
        if (opened.store)
            engine::Preferences::SetCurrent(std::move(opened.store));
        else
            engine::Log::Error("App", "{}; the progress of this run is kept in memory only", opened.reason);
    }

    engine::Engine engine;
    engine::platform::GameLoop::Options loopOptions;
    loopOptions.width = options.width;
    loopOptions.height = options.height;
    loopOptions.offscreen = offscreen;
    loopOptions.title = App::kName;
    loopOptions.sortingLayers = App::SortingLayers();
    // The window comes up with the splash, not with the empty scene that leads to it.
    if (options.open.window.empty())
        loopOptions.readyToShow = [&engine] { return engine.scenes().activeScene() == "SplashScreen"; };
    engine::platform::GameLoop loop(engine, loopOptions);
    if (!loop.ok()) return 1;
    engine::EventSystem events;
    // Offscreen runs go faster than real time: each frame gives a running web request up to a
    // frame's length, so answers come at about the game time they would in a normal run.
    if (offscreen) engine.web().SetPollWait(16);

    GameScenes::Register(engine.scenes());
    App::Options appOptions{options.lang, {}};
    if (!options.open.window.empty()) {
        Bench::Configure(options.open);
        appOptions.firstScene = Bench::kScene;
    }
    App::Configure(appOptions);
    DevelopTools::Configure(options.developer);
    engine.scenes().LoadSceneNow(GameScenes::kBoot);

    if (options.startupTime) {
        loop.onFramePresented = [&](long long) {
            if (engine.scenes().activeScene() != "SplashScreen") return;
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
            std::printf("first splash frame after %.1f ms\n", ms);
            loop.Quit();
        };
    }
    if (scripted) return ScriptedRun::Run(loop, std::move(*script), options.maxSeconds);
    if (!options.screenshot.empty()) return loop.RunToScreenshot(options.at, options.screenshot);
    return loop.Run();
}
