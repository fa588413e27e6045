#pragma once
// StartLevelMessage: holds a level paused at its start until the player taps the overlay. The
// hold begins once every routine is built: the build runs over frames of play, as in a headless
// play, so a play's frames and what happens on them do not depend on how long the player waited
// before the tap. On
// the application's very first level it asks for nothing: the overlay stays hidden and the
// level starts moving by itself after 0.7 s of real time. While it holds, the level's pause
// button and the back key do nothing.
//
// The overlay lists the level's tasks (their targets, and the best results of a level played
// before), so the player knows the goals before the play moves.
//
// Template fields: "game" (object with the Game), "content" (the overlay object), "button"
// (object with a Button; the content's own when absent), "taskItems" (objects with a TaskItem).
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "tasks/TaskItem.h"

class Game;

class StartLevelMessage : public engine::Component {
public:
    static constexpr float kFirstRunDelay = 0.7f;

    engine::Ref<Game> game;
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<TaskItem>> taskItems;

    void OnClick();
    // Hides the overlay and lets the game go.
    void Hide();
    // Whether the level is still held at its start.
    bool holding() const { return holding_; }
    // Lets the game go by itself after `seconds` of real time (unattended runs).
    void ReleaseAfter(float seconds);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:

    engine::Ref<engine::Button> button_;
    engine::ScopedConnection click_;
    engine::TweenHandle timer_;
    bool holding_ = true;
    bool paused_ = false;        // the hold has stopped the game
    long long builtFrame_ = -1;  // the frame in which every routine was first seen built
};
