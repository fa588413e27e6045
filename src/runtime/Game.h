#pragma once
// Game: one play of a level. It ties the item factory, a routines manager and the characters
// manager together, counts collected bits and the player's taps, measures play time (game
// time, which stands still while paused), pauses through the engine's time scale, and turns
// the hero's fate into an outcome: win or lose for levels, a finish with its result for the
// runner. It also applies the boosters that let a runner play go on.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "runtime/FinishResult.h"
#include "runtime/GamePlacement.h"
#include "runtime/GameRandom.h"

class CharactersManager;
class HelpDetail;
class Hero;
class LevelInfo;
class Node;
class Routine;
class RoutineItemsFactory;
class RoutinesManager;
class SkinInfo;

class Game : public engine::Component {
public:
    engine::CallbackList<> OnInit;
    engine::CallbackList<> OnWin;
    engine::CallbackList<> OnLose;
    engine::CallbackList<FinishResult> OnFinish;
    // Every sound effect the play asks for, in order (the sound manager plays them too).
    engine::CallbackList<std::string_view> OnSoundFX;
    // Every tap on a manual node that counted (as `touches` does), with the node.
    engine::CallbackList<const Node&> OnTouch;

    GamePlacement placement = GamePlacement::Level;
    engine::Ref<RoutineItemsFactory> routineItemsFactory;
    engine::Ref<RoutinesManager> routinesManager;
    engine::Ref<CharactersManager> charactersManager;
    std::shared_ptr<LevelInfo> levelInfo;
    const SkinInfo* skin = nullptr;  // the look; null: the default skin "1"
    GameRandom random;
    // Opens the help window of a bubble; the window reports back to the detail. Unset: bubbles
    // close at once.
    std::function<void(HelpDetail&)> helpWindowOpener;

    int bits = 0;
    int touches = 0;
    bool interactive = true;
    // Whether the player's presses on nodes count: false while a recording drives the play
    // (a watch), whose own taps still reach the nodes.
    bool playerTaps = true;
    // Whether anything shows this play. Without, characters leave out the work that is only
    // seen (eyes following targets, circling bit parts, particles), which never changes where
    // anything goes or what it meets. Set before Init.
    bool visuals = true;
    double startTime = 0.0;
    engine::Vector3 killedHeroPos;
    engine::Ref<Node> killedHeroNode;
    float killedHeroDistance = 0.0f;
    engine::Ref<Routine> finishHeroRoutine;

    bool paused() const { return paused_; }
    void SetPaused(bool value);
    float playTime() const;

    void Init(std::shared_ptr<LevelInfo> level);
    void Win();
    // `cause`: how the last hero was lost (Killed or BatteryEmpty).
    void Lose(FinishResult cause = FinishResult::Killed);
    void Finish(FinishResult result);
    // How the play came to its end, for its report: Finished for a win, the cause of a loss or
    // a runner finish; empty while the play goes on (a booster that continues it clears it).
    std::optional<FinishResult> endResult() const { return endResult_; }
    void OnHeroCreated(Hero& hero);
    void OnHeroFinishMoving(Hero& hero);
    void OnHeroKill(Hero& hero);
    void OnHeroRemove(Hero& hero);
    void OnHeroBatteryEmpty(Hero& hero);
    void UseRefillBooster();
    void UseDebugBooster();
    void UseRewindBooster();

    void PlaySoundFX(std::string_view name);
    bool isRunner() const { return placement == GamePlacement::Runner; }

    std::string nodesSkinId() const;
    std::string iconsSkinId() const;
    std::string detailsSkinId() const;
    std::string charactersSkinId() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Unsubscribe(const Hero& hero);
    // The play's end once its last hero is gone: a runner finish (Killed) or a loss.
    void LoseLastHero(Hero& hero);
    bool paused_ = false;
    std::optional<FinishResult> endResult_;
    engine::ScopedConnection heroCreated_;
    std::map<const Hero*, std::vector<engine::Connection>> heroLinks_;
};
