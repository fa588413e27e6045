#pragma once
// SpeedControl: the level HUD's fast-forward and frame step.
//
// The speed button (and the keys 1, 2 and 4) cycles 1x, 2x and 4x. Fast-forward is no time
// scale: while the play moves, every shown frame runs that many ordinary fixed frames
// (Engine::SetFrameSteps), so drain, acceleration, waves and collisions happen exactly as at
// 1x. While the play is paused, held at its start or over, a shown frame is one frame again,
// so windows and their animations keep their pace. The speed is kept in the preferences
// store (kPreferenceKey) for the next level.
//
// While a campaign level is paused (not in the runner), the step button and the key "." run
// exactly one frame of play and draw it, once the play is under way (the hero is out). The step button pauses a moving play first (no window
// opens, the nodes still take taps), so a player can line a tap up frame by frame; the speed
// button or a speed key lets the play go again.
//
// Template fields: "level" (object with the Level), "speedButton" (object with a Button),
// "speedLabel" (object with a Text), "stepButton" (object with a Button).
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Level;

class SpeedControl : public engine::Component {
public:
    static constexpr const char* kPreferenceKey = "PlaySpeed";

    engine::Ref<Level> level;
    engine::Ref<engine::Button> speedButton;
    engine::Ref<engine::Text> speedLabel;
    engine::Ref<engine::Button> stepButton;

    int speed() const { return speed_; }
    // 1, 2 or 4; any other value is ignored. Stored at once; a paused step lets go.
    void SetSpeed(int speed);
    // 1 -> 2 -> 4 -> 1.
    void OnSpeedButtonClick();
    void OnStepButtonClick();
    // Whether a frame step can run now (a campaign level under way, paused, not over).
    bool canStep() const;
    // Whether the play is under way: every routine built and the hero out. The step button
    // does nothing before.
    bool underWay() const;
    // Runs one frame of play on the next frame (when canStep()).
    void Step();

    // The stored speed (1 when absent or unreadable).
    static int StoredSpeed();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowSpeed();
    // The frames each shown frame runs from now on.
    void ApplyFrameSteps();
    int speed_ = 1;
    // The frame that runs the requested step (-1: none); the play is paused again after it.
    long long stepFrame_ = -1;
    // Whether the step button stopped the play (the speed button lets it go again).
    bool stepPaused_ = false;
    engine::ScopedConnection speedClick_;
    engine::ScopedConnection stepClick_;
};
