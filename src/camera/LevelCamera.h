#pragma once
// LevelCamera: frames a whole routine of a level in the part of the screen the interface
// leaves free (see CameraFraming::FrameLevel), jumping to the main routine once it is built and
// gliding for a second (in-out-quad, real time, so it also moves while the game is paused)
// when a hero enters another routine. Showing or hiding the banner re-frames at once. The
// background follows every change. Set the game when the level starts; every subscription is
// dropped when the camera goes.
#include <utility>
#include <vector>

#include "camera/BannerFeed.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"

class Enemy;
class Game;
class Hero;
class Node;
class Routine;

class LevelCamera : public engine::Component {
public:
    static constexpr float kGlideSeconds = 1.0f;

    static LevelCamera* instance() { return instance_.get(); }

    engine::Ref<engine::Camera> camera;
    engine::Ref<Routine> currentRoutine;

    Game* game() const { return game_.get(); }
    // Stores the play and waits for its start (OnInit) to follow its routines and heroes.
    void SetGame(Game* game);
    // Frames a routine (nothing for none); animate glides, otherwise it jumps.
    void AdjustToRoutine(Routine* routine, bool animate);
    // The routine's box in world units.
    static engine::Rect WorldBounds(const Routine& routine);

    // Frames a box of world units; animate glides, otherwise it jumps.
    void AdjustToBounds(const engine::Rect& bounds, bool animate);
    // The banner's state (height in canvas units); re-frames without a glide.
    void SetBanner(bool shown, float height);
    bool hasBounds() const { return hasBounds_; }
    const engine::Rect& currentBounds() const { return bounds_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateBackground();
    void OnGameInit();
    void OnRoutineCreate(Routine& routine);
    void OnHeroCreated(Hero& hero);
    void OnEnemyRemoved(Enemy& enemy);
    void OnHeroSwitchToNode(Enemy& hero, Node& node);

    engine::Ref<Game> game_;
    engine::ScopedConnection initConnection_;
    engine::ScopedConnection routineCreateConnection_;
    engine::ConnectionGroup charactersConnections_;
    std::vector<std::pair<engine::Ref<Enemy>, engine::ScopedConnection>> heroConnections_;

    static engine::Ref<LevelCamera> instance_;
    engine::Rect bounds_;
    bool hasBounds_ = false;
    bool bannerShown_ = false;
    float bannerHeight_ = 0.0f;
    BannerFeed banner_;
};
