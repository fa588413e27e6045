#pragma once
// Level: the controller of the scene "Level". It picks the mode (a campaign level or the
// endless runner) from the profile, the skin, the background, the camera and the routines
// manager of the mode, hands the level to the game, and reacts to the outcome: it samples and
// judges the tasks, opens the tasks window in the matching mode (1 s after a loss, 1.5 s after
// a win), offers a booster after a runner loss, opens the skin the level unlocks, and pauses
// on the pause button or the back key (with no window open). All its waits are on real time.
//
// The mode's tasks are those the level defines (PlayTasks): slots a level leaves empty are
// neither shown, tracked nor recorded.
//
// Template fields: "game" (object with the Game, its RoutineItemsFactory and CharactersManager),
// "levelRoutinesManager", "runnerRoutinesManager" (objects with them), "pauseButton" (object
// with a Button), "startLevelMessage" (object with a StartLevelMessage).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "runtime/FinishResult.h"
#include "runtime/ReplayCode.h"
#include "runtime/StartLevelMessage.h"
#include "tasks/PlayTasks.h"

class Game;
class HelpDetail;
class LevelInfo;
class LevelRoutinesManager;
class Node;
class RunnerRoutinesManager;

class Level : public engine::Component {
public:
    static constexpr float kLoseDelay = 1.0f;
    static constexpr float kWinDelay = 1.5f;
    static constexpr float kFinishDelay = 1.0f;
    static constexpr float kSkinUnlockDelay = 0.5f;

    // Start-up choices made outside the game (a test play, tests).
    struct Options {
        // The level a runner test play runs (else the runner list's assembled level).
        std::shared_ptr<LevelInfo> runnerLevel;
        // The list name the play's trace gives (else the current list's).
        std::string traceList;
        // Unattended runs: release the start message and close help bubbles after these many
        // real seconds (negative: wait for the player).
        float releaseStartAfter = -1.0f;
        float closeHelpAfter = -1.0f;
    };

    // A watch: the next level scene plays a recording instead of the player. It starts at
    // once, the recorded taps land on their frames (each shown by a TapMark), the player's
    // presses on nodes do nothing, and the end opens the tasks window on the watch's results
    // without recording anything: a watch never changes the player's progress. `fromCode`: the
    // recording came from a code, not from the player's own play of a level they reached.
    struct Watch {
        ReplayCode::Recording recording;
        bool fromCode = false;
    };

    engine::Ref<Game> game;
    engine::Ref<LevelRoutinesManager> levelRoutinesManager;
    engine::Ref<RunnerRoutinesManager> runnerRoutinesManager;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<StartLevelMessage> startLevelMessage;
    int oldSleepTimeout = 0;
    bool gameEnded = false;

    // Set by the intro when it opens the first level on the application's very first run.
    static inline bool firstRun = false;
    static Level* instance() { return instance_.get(); }
    static void Configure(Options options) { Store() = std::move(options); }
    // The next level scene watches `watch` (taken by that scene when it starts).
    static void WatchNext(Watch watch) { PendingWatch() = std::move(watch); }
    static const Options& options() { return Store(); }

    // The level the scene plays (after the start step), null when it had no content.
    const std::shared_ptr<LevelInfo>& levelInfo() const { return levelInfo_; }
    bool isRunner() const;
    // Whether the start message still holds the play.
    bool holdsStart() const;
    // Whether the level could not be played (no content, no main routine).
    bool contentMissing() const { return contentMissing_; }

    void OnPauseButtonClick();
    void OnGameWin();
    void OnGameLose();
    void OnGameFinish(FinishResult result);
    // The booster window's answer to a runner loss, once it has hidden.
    void OnBoosterAnswer(FinishResult result, bool wanted);
    void ShowFinish();

    void SetTaskTempValues(const PlayTasks::Tasks& tasks);
    bool CheckTasks(const PlayTasks::Tasks& tasks);
    // Records the runner play on screen, once: a play already recorded is not recorded again.
    void SaveResults();
    bool resultsSaved() const { return resultsSaved_; }

    // The play's one-line JSON report (outcome, result, measured values, frames, tasks), as
    // `tiberon-tool play` prints it; frames are those in which the play moved.
    std::string Report() const;
    long long frames() const { return frames_; }
    // The play's taps as (frame, routine id, node id), each with the frame of play it landed
    // before, with the seed and the level's list and id: what replays the play. `recordable()`
    // is false outside the campaign lists (no code names such a level).
    const ReplayCode::Recording& recording() const { return recording_; }
    bool recordable() const { return recordable_; }
    // Whether this scene plays a watch, and whether that watch came from a code.
    bool watching() const { return watch_.has_value(); }
    bool watchFromCode() const { return watch_ && watch_->fromCode; }

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartLevel();
    void ShowMissingLevel();
    void OpenHelp(HelpDetail& detail);
    void ShowSkinUnlock();
    void OfferBooster(FinishResult result);
    void OpenTasksAfter(float seconds, int mode);
    // The play has an outcome (1 win, 2 loss, 3 runner finish): kept for the report and traced.
    void EndPlay(int outcome, std::optional<FinishResult> result);
    // The play's "end" trace line, once a play.
    void TraceEnd();
    // Counts this frame as one of the play, once, when game time ran in it.
    void CountFrame();
    void RecordTap(const Node& node);
    // A watch's taps due on this frame of play, before it runs.
    void PlayWatchedTaps();
    // After a win that was not a watch: the play becomes the level's kept one when better.
    void OfferBestPlay();

    static inline engine::Ref<Level> instance_;
    static Options& Store();
    static std::optional<Watch>& PendingWatch();
    std::shared_ptr<LevelInfo> levelInfo_;
    bool started_ = false;
    bool contentMissing_ = false;
    bool resultsSaved_ = false;
    // How the play ended so far, for the report.
    int outcome_ = 0;
    std::optional<FinishResult> result_;
    bool endTraced_ = false;
    long long frames_ = 0;
    long long countedFrame_ = -1;
    ReplayCode::Recording recording_;
    bool recordable_ = false;
    std::optional<Watch> watch_;
    size_t nextWatchedTap_ = 0;
    engine::ConnectionGroup gameEvents_;
    engine::ScopedConnection pauseClick_;
    engine::ScopedConnection pauseHidden_;
    engine::ScopedConnection boosterHidden_;
    engine::ScopedConnection skinHidden_;
    engine::TweenHandle timer_;
};
