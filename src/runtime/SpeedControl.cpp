#include "runtime/SpeedControl.h"

#include <string>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/platform/InputState.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "runtime/Level.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(SpeedControl);

namespace {
bool IsSpeed(int s) { return s == 1 || s == 2 || s == 4; }

// Whether the play is under way: every routine is built (the build runs over frames whatever
// the time scale, so a stop during it would change where the play stands) and the hero is out.
bool UnderWay(const Game& g) {
    const CharactersManager* cm = g.charactersManager.get();
    const RoutinesManager* rm = g.routinesManager.get();
    return cm && rm && cm->GetAliveHeroesCount() > 0 && rm->AllCreated();
}
}  // namespace

void SpeedControl::LoadFields(const engine::TemplateFields& f) {
    if (auto* l = f.Get<Level>("level")) level = l;
    if (auto* b = f.Get<engine::Button>("speedButton")) speedButton = b;
    if (auto* t = f.Get<engine::Text>("speedLabel")) speedLabel = t;
    if (auto* b = f.Get<engine::Button>("stepButton")) stepButton = b;
}

int SpeedControl::StoredSpeed() {
    const auto value = engine::Preferences::Current().Get(kPreferenceKey);
    if (!value) return 1;
    if (*value == "2") return 2;
    if (*value == "4") return 4;
    return 1;
}

void SpeedControl::Awake() {
    speed_ = StoredSpeed();
    if (engine::Button* b = speedButton.get()) speedClick_ = b->OnClick.Add([this] { OnSpeedButtonClick(); });
    if (engine::Button* b = stepButton.get()) stepClick_ = b->OnClick.Add([this] { OnStepButtonClick(); });
}

void SpeedControl::Start() {
    // The runner has no frame step: its camera follows the hero and a paused runner is a window.
    const Level* l = level.get();
    if (engine::Button* b = stepButton.get()) b->gameObject()->SetActive(!(l && l->isRunner()));
    ShowSpeed();
}

void SpeedControl::OnDestroy() {
    speedClick_.Disconnect();
    stepClick_.Disconnect();
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->SetFrameSteps(1);
}

void SpeedControl::ShowSpeed() {
    if (engine::Text* t = speedLabel.get()) t->SetText(std::to_string(speed_) + "\xC3\x97");  // "×"
}

void SpeedControl::SetSpeed(int speed) {
    if (!IsSpeed(speed)) return;
    // A play held by the step button goes on at the chosen speed.
    Level* l = level.get();
    Game* g = l ? l->game.get() : nullptr;
    if (g && stepPaused_) {
        stepPaused_ = false;
        if (!l->gameEnded && g->paused() && WindowsManager::isAllWindowsClosed()) g->SetPaused(false);
    }
    if (speed == speed_) return;
    speed_ = speed;
    ShowSpeed();
    if (!engine::Preferences::Current().SetString(kPreferenceKey, std::to_string(speed)))
        engine::Log::Warn("SpeedControl", "could not store the play speed");
}

void SpeedControl::OnSpeedButtonClick() {
    SoundManager::PlaySoundFX("tap");
    SetSpeed(speed_ == 1 ? 2 : speed_ == 2 ? 4 : 1);
}

void SpeedControl::OnStepButtonClick() {
    Level* l = level.get();
    Game* g = l ? l->game.get() : nullptr;
    if (!g || l->isRunner() || l->gameEnded || l->holdsStart() || !UnderWay(*g)) return;
    SoundManager::PlaySoundFX("tap");
    if (!g->paused()) {
        // The first press only stops the play where it is.
        g->SetPaused(true);
        stepPaused_ = true;
        return;
    }
    Step();
}

bool SpeedControl::underWay() const {
    const Level* l = level.get();
    const Game* g = l ? l->game.get() : nullptr;
    return g && UnderWay(*g);
}

bool SpeedControl::canStep() const {
    const Level* l = level.get();
    const Game* g = l ? l->game.get() : nullptr;
    return g && !l->isRunner() && !l->gameEnded && !l->holdsStart() && g->paused() && stepFrame_ < 0 && UnderWay(*g);
}

void SpeedControl::Step() {
    if (!canStep()) return;
    // Game time runs in the frame after this one only: the pause lets go now and comes back at
    // the end of that frame.
    level->game->SetPaused(false);
    stepFrame_ = engine::Time::frameCount() + 1;
}

void SpeedControl::Update() {
    const engine::InputState& in = engine::InputState::Current();
    if (in.GetKeyDown(engine::KeyCode::Alpha1)) SetSpeed(1);
    if (in.GetKeyDown(engine::KeyCode::Alpha2)) SetSpeed(2);
    if (in.GetKeyDown(engine::KeyCode::Alpha4)) SetSpeed(4);
    if (in.GetKeyDown(engine::KeyCode::Period)) Step();
}

void SpeedControl::LateUpdate() {
    if (stepFrame_ >= 0 && engine::Time::frameCount() >= stepFrame_) {
        stepFrame_ = -1;
        if (Level* l = level.get())
            if (Game* g = l->game.get(); g && !l->gameEnded) g->SetPaused(true);
    }
    ApplyFrameSteps();
}

void SpeedControl::ApplyFrameSteps() {
    const Level* l = level.get();
    const Game* g = l ? l->game.get() : nullptr;
    const bool moving = g && stepFrame_ < 0 && !g->paused() && !l->gameEnded && !l->holdsStart() && engine::Time::timeScale() > 0.0f;
    engine::Engine::Current().SetFrameSteps(moving ? speed_ : 1);
}
