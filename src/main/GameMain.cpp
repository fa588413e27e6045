// tiberon: the game. Starts the boot scene in a window at up to 60 frames per second, or, with
// --screenshot, renders offscreen in fixed 1/60 s frames and writes one frame as a PNG.
//
//   tiberon [--data-dir DIR] [--lang CODE] [--size WxH]
//   tiberon --screenshot OUT.png --at SECONDS [--lang CODE] [--size WxH] [--data-dir DIR]
//   tiberon --startup-time      prints the milliseconds to the first drawn frame of the splash
//   tiberon --play FILE ...     plays one level (see LevelPlayer)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Invariant.h"
#include "main/ScreenSize.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/platform/GameLoop.h"
#include "engine/ui/EventSystem.h"
#include "main/LevelPlayer.h"

namespace {

struct Arguments {
    std::string dataDir;
    std::string screenshot;
    double at = -1.0;
    std::string lang;
    int width = 1080;
    int height = 1920;
    bool startupTime = false;
};

int Usage(const std::string& problem) {
    std::fprintf(stderr, "tiberon: %s\n", problem.c_str());
    std::fprintf(stderr,
                 "usage: tiberon [--data-dir DIR] [--lang CODE] [--size WxH] "
                 "[--screenshot OUT.png --at SECONDS] [--startup-time]\n");
    return 2;
}

// Empty on success, else the problem.
std::string Parse(const std::vector<std::string>& args, Arguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--data-dir") {
            if (!value(out.dataDir) || out.dataDir.empty()) return "--data-dir needs a folder";
        } else if (a == "--screenshot") {
            if (!value(out.screenshot) || out.screenshot.empty()) return "--screenshot needs a file";
        } else if (a == "--at") {
            auto t = value(v) ? engine::Invariant::ParseDouble(v) : std::nullopt;
            if (!t || !(*t >= 0.0) || *t > 3600.0) return "--at needs seconds from 0 to 3600";
            out.at = *t;
        } else if (a == "--lang") {
            if (!value(out.lang) || out.lang.empty() || out.lang.size() > 8) return "--lang needs a language code";
        } else if (a == "--size") {
            if (!value(v) || !ScreenSize::Parse(v, out.width, out.height)) return "--size needs WxH, for example 1080x2340";
        } else if (a == "--startup-time") {
            out.startupTime = true;
        } else {
            return "unknown argument " + a;
        }
    }
    if (!out.screenshot.empty() && out.at < 0.0) return "--screenshot needs --at SECONDS";
    if (out.screenshot.empty() && out.at >= 0.0) return "--at goes with --screenshot";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args)
        if (a == "--play") return RunLevelPlayer(args);
    Arguments options;
    if (std::string problem = Parse(args, options); !problem.empty()) return Usage(problem);
    const bool offscreen = !options.screenshot.empty();

    if (offscreen) {
        // Pictures need no display and no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // A screenshot never touches the player's own progress unless a folder is named.
    if (!options.dataDir.empty()) {
        if (auto store = engine::Preferences::Open(options.dataDir)) engine::Preferences::SetCurrent(std::move(store));
    } else if (!offscreen) {
        if (auto store = engine::Preferences::Open(App::DataFolder()))
            engine::Preferences::SetCurrent(std::move(store));
    }

    engine::Engine engine;
    engine::platform::GameLoop::Options loopOptions;
    loopOptions.width = options.width;
    loopOptions.height = options.height;
    loopOptions.offscreen = offscreen;
    loopOptions.title = App::kName;
    loopOptions.sortingLayers = App::SortingLayers();
    engine::platform::GameLoop loop(engine, loopOptions);
    if (!loop.ok()) return 1;
    engine::EventSystem events;

    GameScenes::Register(engine.scenes());
    App::Configure({options.lang});
    engine.scenes().LoadSceneNow(GameScenes::kBoot);

    if (options.startupTime) {
        loop.onFramePresented = [&](long long) {
            if (engine.scenes().activeScene() != "SplashScreen") return;
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
            std::printf("first splash frame after %.1f ms\n", ms);
            loop.Quit();
        };
    }
    if (offscreen) return loop.RunToScreenshot(options.at, options.screenshot);
    return loop.Run();
}
