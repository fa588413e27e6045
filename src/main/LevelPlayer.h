#pragma once
// LevelPlayer: one level file played in the game's own level scene, the way a level designer
// tries a level before it goes into a list. The run starts straight in the scene "Level" with
// the profile in memory and a one-level list that stores nothing: the HUD, the start message,
// pauses, help bubbles and the tasks window are the game's own; Replay and Next play the level
// again, Exit ends the run, and a loss offers no skip. With --runner the file is played as the
// endless runner.
//
//   tiberon --play FILE [--runner] [--seed N] [--size WxH] [--taps FILE]
//           [--screenshot OUT.png --at SECONDS] [--input SCRIPT [--max-seconds S]] [--trace]
//
// In a window the player taps as in the game. --screenshot opens nothing: the play runs in
// fixed 1/60 s frames on the software renderer, the start message lets go after 0.7 s and help
// bubbles close after 1.5 s (nobody is there to tap), up to the asked second of play time; a
// moment after the end waits for the tasks window's count-up. --taps (the taps file of
// tiberon-tool play: "SECONDS ROUTINE_ID NODE_ID" a line) clicks each named node at its moment
// of play time through the pointer. A scripted run (--input) waits for the script's taps like a
// window. Every run prints the play's one-line JSON report when it ends (under --trace the
// play's "end" line carries it). Bad arguments or a bad level: one line on stderr, exit 2.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DriverScript.h"
#include "runtime/HeadlessPlay.h"

class Level;
class LevelInfo;
namespace engine::platform {
class GameLoop;
}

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
        std::string colourBlind;  // the colour-blind setting to play with (--colour-blind), "" as stored
        std::string lang;         // the device language to assume (--lang), "" asks the system
        double maxSeconds = 600.0;  // the longest scripted run
        // Nobody taps (a screenshot, a benchmark): the start message and help bubbles let go
        // by themselves.
        bool unattended = false;
    };
    // Unattended runs (--screenshot): the start message lets go and help bubbles close by
    // themselves after these many real seconds.
    static constexpr float kUnattendedStartSeconds = 0.7f;
    static constexpr float kUnattendedHelpSeconds = 1.5f;

    // Reads the arguments of `tiberon --play ...` ("--play" itself may be among them). Null
    // with a one-line reason when they do not make a run.
    static std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string* error);

    // Boots the game's persistent objects on the loop's engine and loads the level scene.
    LevelPlayer(engine::platform::GameLoop& loop, std::shared_ptr<LevelInfo> level, Options options,
                std::vector<HeadlessPlay::Tap> taps);
    ~LevelPlayer();
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;

    // Plays in the window until it closes or the player leaves the level; 0.
    int RunWindow();
    int RunScript(engine::platform::DriverScript script);
    // One drawn frame of the run (benchmarks step a windowless run themselves).
    void StepFrame();
    // Steps to the asked moment and saves the frame; 0 when the picture was written, 1 when not.
    int RunScreenshot();

    // The report of the latest play ("{}" before one started).
    const std::string& report() const { return report_; }

private:
    void AfterFrame();
    // The run has left the level scene (Exit).
    bool left() const;
    // The tasks window after the end has finished counting and shows its buttons.
    bool endShown() const;
    void PressDueTaps();

    engine::platform::GameLoop& loop_;
    Options options_;
    std::vector<HeadlessPlay::Tap> taps_;
    std::string report_ = "{}";
    const Level* lastLevel_ = nullptr;
    size_t nextTap_ = 0;
    bool pressHeld_ = false;  // a scripted tap's button is down, to be released next frame
};

// The `--play` command of the game binary; returns the process exit status.
int RunLevelPlayer(const std::vector<std::string>& args);
