#pragma once
// LevelPlayer: one level file played on screen, the way a level designer tries a level before
// it goes into a list. A window shows the level through the level camera (the runner camera
// with --runner) over the parallax background; the mouse or a finger taps manual nodes, Space
// pauses and resumes, R starts the level again, Escape quits. When the play ends a plain panel
// shows the outcome and the measured task values. With --screenshot nothing opens: the play runs
// in fixed 1/60 s frames on the software renderer up to the asked second of play time and that
// frame is saved.
//
//   tiberon --play FILE [--runner] [--seed N] [--size WxH] [--taps FILE]
//           [--screenshot OUT.png --at SECONDS] [--input SCRIPT [--max-seconds S]] [--trace]
//
// --taps (the taps file of tiberon-tool play: "SECONDS ROUTINE_ID NODE_ID" a line) clicks each
// named node at its moment of play time, through the same touch path as the player's own
// pointer (windowless runs only). Both modes print the play's one-line JSON report when they end.
// Bad arguments or a bad level: one line on stderr and exit status 2.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/platform/DriverScript.h"
#include "runtime/HeadlessPlay.h"

class LevelInfo;
class HelpDetail;
class Game;
namespace engine {
class GameObject;
class EventSystem;
namespace platform {
class GameLoop;
}
}  // namespace engine

class LevelPlayer {
public:
    struct Options {
        std::string levelFile;
        bool runner = false;
        std::optional<std::uint32_t> seed;
        int width = 0;   // 0: the mode's default (a half-size phone window, or 1080 x 1920)
        int height = 0;
        std::string tapsFile;
        std::string screenshot;  // empty: play in a window
        double at = -1.0;        // seconds of play time for the screenshot
        std::string inputFile;   // a script of taps and keys to play offscreen (--input)
        bool trace = false;      // the event trace on standard output
        double maxSeconds = 600.0;  // the longest scripted run
    };
    // Seconds a help bubble stays up in a windowless run, where nobody can close it.
    static constexpr float kUnattendedHelpSeconds = 1.5f;

    // Reads the arguments of `tiberon --play ...` ("--play" itself may be among them). Null
    // with a one-line reason when they do not make a run.
    static std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string* error);

    // Builds the scene of the play on the loop's engine.
    LevelPlayer(engine::platform::GameLoop& loop, std::shared_ptr<LevelInfo> level, Options options,
                std::vector<HeadlessPlay::Tap> taps);
    ~LevelPlayer();
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;

    // Plays in the window until Escape or the window closes; 0.
    int RunWindow();
    // Steps to the asked moment and saves the frame; 0 when the picture was written, 1 when not.
    int RunScreenshot();
    // Plays the script offscreen (see ScriptedRun); returns the exit status.
    int RunScript(engine::platform::DriverScript script);
    // One windowless frame of 1/60 s, drawn but not presented: scripted taps, the play's step
    // (plain engine frames once it is over, so the end card comes in), the read-out.
    void StepFrame();

    const HeadlessPlay& play() const { return *play_; }

private:
    void StartPlay();
    // Throws the play away and starts the level again (R in the window).
    void Restart();
    void BuildScene(Game& game);
    void OpenHelpBubble(HelpDetail& detail);
    void CloseHelpBubble();
    void ShowOutcome();
    void ShowPauseMark(bool shown);
    void TogglePause();
    void UpdateHud();
    // One frame's work around the engine's tick: keys, scripted taps, the end panel.
    void BeforeFrame();
    void AfterFrame();
    void PressDueTaps();
    // The play's "start" and "end" lines in the event trace.
    void TracePlayStart();
    void TracePlayEnd();

    engine::platform::GameLoop& loop_;
    Options options_;
    std::shared_ptr<LevelInfo> level_;
    std::vector<HeadlessPlay::Tap> taps_;
    std::unique_ptr<HeadlessPlay> play_;
    engine::GameObject* scene_ = nullptr;     // the player's own objects: the sound manager and the play's
    engine::Ref<engine::GameObject> playRoot_;  // one play's camera, background, read-out and cards
    engine::Ref<engine::GameObject> camera_;
    engine::Ref<engine::GameObject> helpBubble_;
    engine::Ref<engine::GameObject> pauseMark_;
    engine::Ref<engine::GameObject> hud_;
    engine::ScopedConnection pauseClick_;
    engine::Ref<HelpDetail> openHelp_;
    float helpShownFor_ = 0.0f;
    float endSeenFor_ = 0.0f;  // real seconds since the play ended
    bool outcomeShown_ = false;
    bool paused_ = false;
    size_t nextTap_ = 0;
    bool pressHeld_ = false;  // a scripted tap's button is down, to be released next frame
    bool endTraced_ = false;
};

// The `--play` command of the game binary; returns the process exit status.
int RunLevelPlayer(const std::vector<std::string>& args);
