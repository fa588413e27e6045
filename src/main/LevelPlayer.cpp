/*
 * Turns a `--play` command line into one playable level and runs it in a window, from an input
 * script, or frame by frame up to a screenshot. RunLevelPlayer parses the arguments, reads and
 * checks every input file, then builds the engine, the loop and the player, in that order. The
 * player's constructor configures the global level, app and profile state around the file, and its
 * destructor undoes the hooks. Whichever way frames are driven, AfterFrame follows each one,
 * keeping the latest report and asking the engine to quit once the level scene has been left.
 */
#include "main/LevelPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "app/GameScenes.h"
#include "camera/LevelCamera.h"
#include "camera/RunnerCamera.h"
#include "engine/Engine.h"
#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Trace.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "level/ColourVision.h"
#include "level/LevelInfo.h"
#include "main/CommandLine.h"
#include "main/ScreenSize.h"
#include "main/ScriptedRun.h"
#include "profile/Profile.h"
#include "profile/SingleLevelProfile.h"
#include "runtime/Game.h"
#include "runtime/GameRandom.h"
#include "runtime/HelpWindow.h"
#include "runtime/Level.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "tasks/TasksWindow.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

namespace {

constexpr const char* kUsage =
    "tiberon --play FILE [--runner] [--seed N] [--size WxH] [--taps FILE] [--screenshot OUT.png --at SECONDS] "
    "[--input SCRIPT [--max-seconds S]] [--colour-blind off|protan|deutan|tritan] [--lang CODE] [--trace]";
// Frames a screenshot run may take beyond the asked moment: pauses (help bubbles, the start
// message) hold play time still, and a moment after the end waits for the tasks window.
constexpr long long kExtraFrames = 60 * 30;
// Frames after the tasks window has shown its verdict, so that the last star has flashed.
constexpr int kEndSettleFrames = 40;

// Returns 2 so that callers can write `return Fail(...)` for any bad argument or input; failures
// after start-up return 1 instead.
int Fail(const std::string& message) {
    std::fprintf(stderr, "tiberon --play: %s\n", message.c_str());
    return 2;
}

}  // namespace


// Works in three passes: the parser collects raw texts, each text is then converted and
// range-checked, and last the combinations are judged. The first problem found ends the call, so a
// half-filled Options never reaches the caller.
std::optional<LevelPlayer::Options> LevelPlayer::ParseArguments(const std::vector<std::string>& args, std::string* error) {
    Options o;
    auto fail = [&](std::string message) -> std::optional<Options> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    CLI::App app("Tiberon level player", "tiberon --play");
    app.set_help_flag();
    std::vector<std::string> play;
    CommandLine::Text seed, size, taps, screenshot, at, input, maxSeconds, lang;
    // Accepts a bare or repeated `--play` at this stage, so that the checks below can answer with
    // their own messages.
    app.add_option("--play", play)->expected(0, 1)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_flag("--runner", o.runner);
    CommandLine::AddValue(app, "--seed", seed);
    CommandLine::AddValue(app, "--size", size);
    CommandLine::AddValue(app, "--taps", taps);
    CommandLine::AddValue(app, "--screenshot", screenshot);
    CommandLine::AddValue(app, "--at", at);
    CommandLine::AddValue(app, "--input", input);
    app.add_flag("--trace", o.trace);
    CommandLine::AddValue(app, "--max-seconds", maxSeconds);
    CommandLine::AddValue(app, "--lang", lang);
    std::optional<std::string> colourBlind;
    CommandLine::AddValue(app, "--colour-blind", colourBlind);
    if (std::string problem = CommandLine::Parse(app, args); !problem.empty()) {
        // The prefix is 17 characters long, so substr(17) leaves just the argument's name to be
        // quoted beside the usage text.
        if (problem.rfind("unknown argument ", 0) == 0)
            return fail("unknown argument \"" + problem.substr(17) + "\" (usage: " + kUsage + ")");
        return fail(problem);
    }
    const size_t plays = app.count("--play");
    if (plays > 1) return fail("--play is given twice");
    if (plays == 1 && (play.empty() || play[0].empty() || play[0][0] == '-')) return fail("--play needs a level file");
    if (!play.empty()) o.levelFile = play[0];
    // The braces run all the checks from left to right before the loop looks at a result. With
    // several bad values the first in this order is reported, so a bad seed comes before a bad
    // language.
    for (const std::string& problem : {CommandLine::Seed(seed, o.seed), CommandLine::MaxSeconds(maxSeconds, o.maxSeconds),
                                       CommandLine::NonEmpty(taps, o.tapsFile, "--taps needs a file"),
                                       CommandLine::NonEmpty(screenshot, o.screenshot, "--screenshot needs a file"),
                                       CommandLine::NonEmpty(input, o.inputFile, "--input needs a script file"),
                                       CommandLine::Lang(lang, o.lang)})
        if (!problem.empty()) return fail(problem);
    const bool sized = size.has_value();
    if (size && !ScreenSize::Parse(*size, o.width, o.height)) return fail("--size needs WxH from 16 to 8192, for example 1080x2340");
    if (at) {
        auto t = engine::Invariant::ParseDouble(*at);
        // Written as !(t >= 0) so that NaN is refused too. As no negative value gets through, o.at
        // < 0 below still means that --at was not given.
        if (!t || !(*t >= 0.0) || *t > 3600.0) return fail("--at needs seconds of play time from 0 to 3600");
        o.at = *t;
    }
    if (colourBlind) {
        if (!ColourVision::ModeFromName(*colourBlind)) return fail("--colour-blind needs off, protan, deutan or tritan");
        o.colourBlind = *colourBlind;
    }
    if (o.levelFile.empty()) return fail(std::string("no level file given (usage: ") + kUsage + ")");
    if (!o.screenshot.empty() && o.at < 0.0) return fail("--screenshot needs --at SECONDS");
    if (o.screenshot.empty() && o.at >= 0.0) return fail("--at goes with --screenshot");
    // An empty screenshot name covers both window and script runs, so --taps is refused with
    // --input as well.
    if (o.screenshot.empty() && !o.tapsFile.empty()) return fail("--taps goes with --screenshot (in a window, tap yourself)");
    if (!o.screenshot.empty() && !o.inputFile.empty()) return fail("--screenshot and --input do not go together (use shot in the script)");
    // The size depends on the mode, so it can be settled only after the combinations have passed:
    // 540x960 for a window, 1080x1920 for a screenshot or script.
    if (!sized) {
        const bool window = o.screenshot.empty() && o.inputFile.empty();
        o.width = window ? 540 : 1080;
        o.height = window ? 960 : 1920;
    }
    return o;
}

LevelPlayer::LevelPlayer(engine::platform::GameLoop& loop, std::shared_ptr<LevelInfo> level, Options options,
                         std::vector<HeadlessPlay::Tap> taps)
    : loop_(loop), options_(std::move(options)), taps_(std::move(taps)) {
    // PressDueTaps walks the list with one forward index, which needs ascending times. The stable
    // sort keeps taps of equal time in file order.
    std::stable_sort(taps_.begin(), taps_.end(), [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    // Reads options_, not the parameter, which has already been moved from. A screenshot name
    // implies an unattended run even if the flag was left false.
    const bool unattended = options_.unattended || !options_.screenshot.empty();
    Level::Options levelOptions;
    levelOptions.traceList = "file";
    // -1 stands for no automatic release, leaving the message and the help bubbles to the player
    // or the script.
    levelOptions.releaseStartAfter = unattended ? kUnattendedStartSeconds : -1.0f;
    levelOptions.closeHelpAfter = unattended ? kUnattendedHelpSeconds : -1.0f;
    if (options_.runner) levelOptions.runnerLevel = level;
    Level::Configure(levelOptions);
    // The game's persistent objects, straight into the level scene; the profile they build is
    // the in-memory one set by RunLevelPlayer.
    App::Configure({options_.lang, "Level"});
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    GameScenes::Register(scenes);
    scenes.LoadSceneNow(GameScenes::kBoot);
    // Before the scene is built: the file is the list's one level.
    if (options_.runner) {
        Profile::currentLevelsList = Profile::runner;
        Profile::currentLevel = std::make_shared<LevelProfile>(level);
    } else {
        auto list = std::make_shared<SingleLevelProfile>(level);
        Profile::currentLevelsList = list;
        Profile::currentLevel = list->levels().front();
    }
    // The callback holds a raw this, which is why the class can't be copied and why the destructor
    // must clear it.
    loop_.onFramePresented = [this](long long) { AfterFrame(); };
}

// The loop outlives the player, so the callback goes first. The Level options are global and are
// put back to defaults before the scene objects are destroyed; the engine is looked up in case
// none is current any more.
LevelPlayer::~LevelPlayer() {
    loop_.onFramePresented = nullptr;
    Level::Configure({});
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->DestroyAll(true);
}

// An empty scene name doesn't count as having left, otherwise the run could quit before a scene
// name has been set.
bool LevelPlayer::left() const {
    const std::string& scene = ScenesManager::currentScene();
    return !scene.empty() && scene != "Level";
}

// Game over alone is not enough: the tasks window must be open, complete and showing its buttons,
// with none of its items still counting.
bool LevelPlayer::endShown() const {
    const Level* level = Level::instance();
    if (!level || !level->gameEnded) return false;
    auto* window = dynamic_cast<TasksWindow*>(WindowsManager::GetOpenedWindow(TasksWindow::kType));
    if (!window || !window->showComplete() || !window->hasButtons()) return false;
    for (const auto& item : window->taskItems)
        if (const TaskItem* i = item.get(); i && i->counting()) return false;
    return true;
}

void LevelPlayer::AfterFrame() {
    // The report is copied on each frame while a level exists, so the last one is still there
    // after Exit has removed the level. A level with missing content leaves the earlier report in
    // place.
    if (const Level* level = Level::instance(); level && !level->contentMissing()) {
        lastLevel_ = level;
        report_ = level->Report();
    }
    if (left()) engine::Engine::Current().RequestQuit(0);
}

void LevelPlayer::PressDueTaps() {
    engine::InputState& input = loop_.input();
    // The release comes before any early return, so a button pressed in the last frame can't stay
    // down when the game disappears. For two taps at 2.0 s, one call presses the first; the next
    // call releases it and then presses the second.
    if (pressHeld_) {
        input.MouseButton(0, false);
        pressHeld_ = false;
    }
    const Level* level = Level::instance();
    const Game* game = level ? level->game.get() : nullptr;
    if (!game) return;
    const float now = game->playTime();
    engine::Camera* cam = nullptr;
    // The level camera is preferred and the runner camera is the fallback; without either, a tap
    // can't be turned into a screen position.
    if (LevelCamera* lc = LevelCamera::instance()) cam = lc->camera.get();
    if (!cam)
        if (RunnerCamera* rc = RunnerCamera::instance()) cam = rc->camera.get();
    // Due times are compared with play time, so taps wait while play is paused. The index moves on
    // before the node is looked up: a tap whose node is absent is logged and dropped, and the next
    // due tap is tried in the same frame.
    while (nextTap_ < taps_.size() && taps_[nextTap_].seconds <= now) {
        const HeadlessPlay::Tap& tap = taps_[nextTap_++];
        RoutinesManager* rm = game->routinesManager.get();
        Routine* routine = rm ? rm->GetRoutineById(tap.routineId) : nullptr;
        Node* node = routine ? routine->GetNodeById(tap.nodeId) : nullptr;
        if (!node || !cam) {
            engine::Log::Warn("LevelPlayer", "tap at {} s: node {} of routine {} is not there", tap.seconds, tap.nodeId,
                              tap.routineId);
            continue;
        }
        engine::Vector3 screen = cam->WorldToScreenPoint(node->gameObject()->position());
        screen.z = 0.0f;
        input.MouseMove(screen);
        input.MouseButton(0, true);
        pressHeld_ = true;
        break;  // one press a frame; the next waits for this one's release
    }
}

void LevelPlayer::StepFrame() {
    // Straight to the engine: the scripted taps are the frame's only input.
    loop_.input().BeginFrame();
    // Must come after BeginFrame and before Tick, so that the press belongs to the input this tick
    // reads.
    if (!taps_.empty()) PressDueTaps();
    engine::Engine::Current().Tick(HeadlessPlay::kFrameStep);
    loop_.device().Present();
    AfterFrame();
}

int LevelPlayer::RunWindow() { return loop_.Run(); }

// The script is handed over for good, and options_.maxSeconds bounds the run.
int LevelPlayer::RunScript(engine::platform::DriverScript script) {
    return ScriptedRun::Run(loop_, std::move(script), options_.maxSeconds);
}

// Leaves the loop at the asked moment, after the end screen has settled, on a quit request or when
// the frame budget is spent. In each case the last drawn frame is what gets saved.
int LevelPlayer::RunScreenshot() {
    const float at = static_cast<float>(options_.at);
    // Four times the asked play time plus the extra allowance: --at 10 gives 600 * 4 + 1800 = 4200
    // frames, so a play clock that never arrives can't loop forever.
    const long long maxFrames = static_cast<long long>(std::ceil(at * 60.0)) * 4 + kExtraFrames;
    float helpShown = 0.0f;
    int endFrames = 0;
    for (long long frame = 0; frame < maxFrames; ++frame) {
        StepFrame();
        // StepFrame itself may have made this request, through AfterFrame, when the level scene
        // was left.
        if (engine::Engine::Current().quitRequest()) break;
        const Level* level = Level::instance();
        const Game* game = level ? level->game.get() : nullptr;
        if (!game) continue;
        // Once the game has ended the asked time no longer matters. endFrames grows only in frames
        // where endShown holds, since && stops before the increment otherwise.
        if (level->gameEnded) {
            // A moment after the end: the tasks window once it has counted.
            // and its last star has had its moment.
            if (level->contentMissing() || (endShown() && ++endFrames >= kEndSettleFrames)) break;
            continue;
        }
        // Play time stands still under a help bubble: a moment just past the bubble's shows it.
        helpShown = WindowsManager::IsWindowOpened(HelpWindow::kType) ? helpShown + HeadlessPlay::kFrameStep : 0.0f;
        // Zero play time normally means that play hasn't begun. With --at 0 that is the wanted
        // moment, so it counts as started once there is no start message or the message has
        // stopped holding.
        const float now = game->playTime();
        const bool started = now > 0.0f || (at <= 0.0f && !level->startLevelMessage) ||
                             (at <= 0.0f && level->startLevelMessage && !level->startLevelMessage->holding());
        // Half a frame of tolerance keeps rounding in the summed play time from costing a frame.
        // The second case serves a frozen clock: for --at 2.05 with a bubble open at 2.0, the
        // picture is taken after half a second of bubble, because 2.0 + 0.1 reaches 2.05.
        if (started && (now + HeadlessPlay::kFrameStep * 0.5f >= at || (helpShown >= 0.5f && now + 0.1f >= at))) break;
    }
    if (!loop_.device().SaveScreenshot(options_.screenshot)) {
        std::fprintf(stderr, "tiberon --play: cannot write %s\n", options_.screenshot.c_str());
        return 1;
    }
    return 0;
}

// Order matters here: files are checked before anything opens, and drivers, seed and preferences
// are set before the engine and loop exist.
int RunLevelPlayer(const std::vector<std::string>& args) {
    std::string error;
    auto options = LevelPlayer::ParseArguments(args, &error);
    if (!options) return Fail(error);

    auto text = HeadlessPlay::ReadInputFile(options->levelFile, &error);
    if (!text) return Fail(error);
    std::shared_ptr<LevelInfo> level = LevelInfo::Parse(*text, &error);
    if (!level) return Fail(options->levelFile + ": " + error);
    if (!level->mainRoutine) return Fail(options->levelFile + ": the level has no main routine to play");
    std::vector<HeadlessPlay::Tap> taps;
    if (!options->tapsFile.empty()) {
        auto tapsText = HeadlessPlay::ReadInputFile(options->tapsFile, &error);
        if (!tapsText) return Fail(error);
        auto parsed = HeadlessPlay::ParseTaps(*tapsText, &error);
        if (!parsed) return Fail(options->tapsFile + ": " + error);
        // Checked against the parsed level and the mode, so unusable taps end the run here instead
        // of surfacing halfway through play.
        if (!HeadlessPlay::CheckTaps(*level, *parsed, options->runner, &error)) return Fail(options->tapsFile + ": " + error);
        taps = std::move(*parsed);
    }

    // A script is checked whole before anything starts.
    std::optional<engine::platform::DriverScript> script;
    if (!options->inputFile.empty()) {
        script = ScriptedRun::Load(options->inputFile);
        // Load has already printed the reason, so only the status is left to return.
        if (!script) return 2;
        ScriptedRun::UseHeadlessDrivers();
    }
    const bool offscreen = !options->screenshot.empty() || script;
    // A picture needs no sound card.
    if (offscreen) setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (options->trace) engine::Trace::Enable();
    // Tests whether a seed was given, not its value, so --seed 0 is honoured.
    if (options->seed) GameRandom::SetRunSeed(*options->seed);
    // The player's progress is never touched: the profile of a test play lives in memory.
    engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    // The look to play in, as the player's setting would choose it.
    if (!options->colourBlind.empty())
        engine::Preferences::Current().SetString(ColourVision::COLOUR_VISION_VAR_NAME, options->colourBlind);

    engine::Engine engine;
    engine::platform::GameLoop::Options loopOptions;
    loopOptions.width = options->width;
    loopOptions.height = options->height;
    loopOptions.offscreen = offscreen;
    loopOptions.sortingLayers = App::SortingLayers();
    loopOptions.title = std::string(App::kName) + " - " + std::filesystem::path(options->levelFile).filename().string();
    engine::platform::GameLoop loop(engine, loopOptions);
    if (!loop.ok()) {
        std::fprintf(stderr, "tiberon --play: cannot open the %s\n", offscreen ? "offscreen frame" : "window");
        return 1;
    }
    engine::EventSystem events;
    int status = 0;
    std::string report;
    {
        // The inner block destroys the player while the loop and engine it refers to are still
        // alive, so the report is copied out first. Options are passed by copy because trace is
        // read again below.
        LevelPlayer player(loop, level, *options, std::move(taps));
        // The script is tested first, because offscreen is true for scripted runs too.
        status = script ? player.RunScript(std::move(*script)) : offscreen ? player.RunScreenshot() : player.RunWindow();
        report = player.report() + "\n";
    }
    // Under --trace standard output holds trace lines only: the play's "end" line has the report.
    if (!options->trace) std::fwrite(report.data(), 1, report.size(), stdout);
    std::fflush(stdout);
    return status;
}
