#pragma once
// HeadlessPlay: one play of a level without a window, as the level scene would run it: the
// game, its factory and managers on scene objects of the current engine, fixed frames of
// 1/60 s of game time, no start message, help bubbles closed as soon as they open. Scripted
// taps reach manual nodes as the player's taps at given moments of play time. The play stops
// at the first outcome or after a given amount of game time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Connection.h"
#include "engine/Time.h"
#include "runtime/FinishResult.h"

class Game;
class LevelInfo;
namespace engine {
class GameObject;
}

class HeadlessPlay {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;

    struct Tap {
        float seconds = 0.0f;  // play time since the game started
        int routineId = 0;
        int nodeId = 0;
        // When 0 or more: the tap lands before that frame of the play instead (a recording).
        long long frame = -1;
    };
    struct Options {
        float maxSeconds = 600.0f;  // of game time
        bool runner = false;        // play the level as the runner level
        std::uint32_t seed = 1;
        // False when nothing draws the play: characters skip what is only seen (same results).
        bool visuals = true;
        std::vector<Tap> taps;      // in any order
        // Called with the game just before it starts, so a scene can attach what follows the
        // play from its start (cameras, views).
        std::function<void(Game&)> beforeInit;
    };
    enum class Outcome { None, Win, Lose, Finish };
    // One task of the level judged on the play's measurements.
    struct TaskResult {
        std::string code;   // the task's type code ("cb", "ms", ...)
        std::string value;  // the measured value as the task shows it
        bool met = false;
    };

    HeadlessPlay(std::shared_ptr<LevelInfo> level, Options options);
    ~HeadlessPlay();
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    // Applies the taps that are due and runs one frame. False once the play is over.
    bool Step();
    // Steps until the play is over.
    void Run();
    // For a loop that ticks the engine itself (a window at real time): counts a frame of the
    // play for the report while the play is still going.
    void CountFrame() {
        if (isOver()) return;
        ++steps_;
        if (engine::Time::deltaTime() > 0.0f) ++frames_;
    }
    bool isOver() const;

    Game& game() const { return *game_; }
    Outcome outcome() const { return outcome_; }
    std::optional<FinishResult> result() const { return result_; }
    long long frames() const { return frames_; }
    // Taps that found no live manual node when they were due.
    int missedTaps() const { return missedTaps_; }
    // The taps as they landed: each with the frame of the play it landed before.
    const std::vector<Tap>& appliedTaps() const { return appliedTaps_; }

    // Every task of the level, in order, judged on the play's measurements so far.
    std::vector<TaskResult> JudgeTasks() const;
    static std::vector<TaskResult> JudgeTasks(const Game& game);
    // After a runner finish by an empty battery or a lost hero: uses the booster a player
    // would (a refill or a respawn), un-pauses and lets the play go on. False, and nothing
    // done, for any other state of the play.
    bool ContinueWithBooster();

    // The one-line JSON report of the play: outcome, result, measured quantities, frames and
    // the level's tasks judged on the measurements.
    std::string ReportJSON() const;
    // The same report for any play of `game` (the level scene's too).
    static std::string Report(const Game& game, Outcome outcome, std::optional<FinishResult> result, long long frames);

    // The whole text of a level or taps file named on a command line; null with a message
    // naming the file when it cannot be read (missing, a folder, an I/O error).
    static std::optional<std::string> ReadInputFile(const std::string& file, std::string* error);
    // Reads a taps text: one "SECONDS ROUTINE_ID NODE_ID" a line, '#' starts a comment, blank
    // lines are skipped. Null with a message naming the line when a line does not parse.
    static std::optional<std::vector<Tap>> ParseTaps(std::string_view text, std::string* error);
    // Whether every tap names a node of the level (in runner mode, a node of any of its
    // routines, since the runner's routines get new ids). False with a message otherwise.
    static bool CheckTaps(const LevelInfo& level, const std::vector<Tap>& taps, bool runner, std::string* error);

private:
    void ApplyDueTaps();

    Options options_;
    engine::GameObject* root_ = nullptr;
    Game* game_ = nullptr;
    Outcome outcome_ = Outcome::None;
    std::optional<FinishResult> result_;
    long long frames_ = 0;  // of play: those in which game time ran
    long long steps_ = 0;   // every frame run, paused ones too
    long long maxFrames_ = 0;
    size_t nextTap_ = 0;
    int missedTaps_ = 0;
    std::vector<Tap> appliedTaps_;
    std::vector<engine::ScopedConnection> links_;
};
