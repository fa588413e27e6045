/*
 * Carries one play from Init to its outcome. Init prepares the item factory, the routines and then
 * the characters; Update moves the characters each frame, and events from the linked heroes lead
 * to Win, Lose or Finish. Those three store the result, pause, and only then tell their listeners.
 * The boosters clear the stored result and prepare the play to go on, but do not call SetPaused,
 * so their caller has to lift the pause.
 */
#include "runtime/Game.h"

#include "audio/SoundFX.h"
#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "level/EnemyWaveInfo.h"
#include "level/LevelInfo.h"
#include "level/SkinInfo.h"
#include "runtime/CharactersManager.h"
#include "runtime/EnemyWave.h"
#include "runtime/Hero.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutineItemsFactory.h"
#include "runtime/RoutinesManager.h"
#include "runtime/UnionBeginNode.h"

TIBERON_COMPONENT(Game);

void Game::Awake() { startTime = engine::Time::time(); }

// The subtraction is done in double and only the difference is narrowed, so a long-running clock
// does not cost the play time its precision.
float Game::playTime() const { return static_cast<float>(engine::Time::time() - startTime); }

void Game::SetPaused(bool value) {
    // The flag is set for every placement, so paused() can be true in a windowed game while the
    // clock still runs.
    paused_ = value;
    // A game inside a window (manual examples, the preview) plays over a screen that owns the
    // clock: it must never stop the screen's time (a won example would freeze the lobby).
    if (placement == GamePlacement::Manual || placement == GamePlacement::Preview) return;
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
}

void Game::Init(std::shared_ptr<LevelInfo> level) {
    levelInfo = std::move(level);
    if (RoutineItemsFactory* f = routineItemsFactory.get()) f->Init();
    if (RoutinesManager* rm = routinesManager.get()) rm->Init();
    if (CharactersManager* cm = charactersManager.get()) {
        // Added before the manager's Init, so that a hero created during it gets its links too.
        heroCreated_ = cm->OnHeroCreated.Add([this](Hero& h) { OnHeroCreated(h); });
        cm->Init();
    }
    OnInit.Invoke();
}

void Game::Update() {
    if (CharactersManager* cm = charactersManager.get()) cm->Move();
}

void Game::Win() {
    // Stored before the listeners run, because they may read endResult(), as the headless play's
    // handlers do.
    endResult_ = FinishResult::Finished;
    SetPaused(true);
    OnWin.Invoke();
}

void Game::Lose(FinishResult cause) {
    endResult_ = cause;
    SetPaused(true);
    OnLose.Invoke();
}

void Game::Finish(FinishResult result) {
    endResult_ = result;
    SetPaused(true);
    OnFinish.Invoke(result);
}

void Game::OnHeroCreated(Hero& hero) {
    auto& links = heroLinks_[&hero];
    links.push_back(hero.OnFinishMoving.Add([this](Enemy& e) { OnHeroFinishMoving(static_cast<Hero&>(e)); }));
    links.push_back(hero.OnKill.Add([this](Enemy& e) { OnHeroKill(static_cast<Hero&>(e)); }));
    links.push_back(hero.OnBatteryEmpty.Add([this](Hero& h) { OnHeroBatteryEmpty(h); }));
    // A removed hero's record of links goes with it.
    links.push_back(hero.OnRemove.Add([this](Enemy& e) { OnHeroRemove(static_cast<Hero&>(e)); }));
}

// Drops all links of a hero at once, including OnRemove, so a hero that has finished or been
// killed cannot end the play again when it is removed later. A hero without a record is ignored.
void Game::Unsubscribe(const Hero& hero) {
    auto it = heroLinks_.find(&hero);
    if (it == heroLinks_.end()) return;
    for (auto& c : it->second) c.Disconnect();
    heroLinks_.erase(it);
}

void Game::OnHeroFinishMoving(Hero& hero) {
    Unsubscribe(hero);
    if (isRunner()) {
        // Kept for UseRewindBooster, which looks for its start node in this routine.
        finishHeroRoutine = hero.routine;
        Finish(FinishResult::Finished);
    } else {
        Win();
    }
}

void Game::OnHeroKill(Hero& hero) {
    Unsubscribe(hero);
    CharactersManager* cm = charactersManager.get();
    // Other living heroes carry on the play; only the loss of the last one ends it.
    if (cm && cm->GetAliveHeroesCount() > 0) return;
    LoseLastHero(hero);
}

void Game::OnHeroRemove(Hero& hero) {
    // Still linked: it leaves neither finished nor killed (a union end that leads nowhere, a
    // merge into another hero). Without a hero left a level or runner play could never end,
    // so it ends as if this one had been killed; the other placements make their heroes
    // themselves and decide for themselves.
    Unsubscribe(hero);
    CharactersManager* cm = charactersManager.get();
    if (!cm || (placement != GamePlacement::Level && placement != GamePlacement::Runner)) return;
    // The hero being removed may still be in the list, so it is skipped, and others already
    // waiting for removal do not count as left.
    for (Hero* other : cm->GetHeroes())
        if (other != &hero && !cm->IsEnemyRemoved(*other)) return;
    LoseLastHero(hero);
}

void Game::LoseLastHero(Hero& hero) {
    if (isRunner()) {
        // Place, node and distance are stored before Finish calls its listeners, since
        // UseDebugBooster respawns a hero from them.
        killedHeroPos = hero.gameObject()->localPosition();
        killedHeroNode = hero.prevNode;
        killedHeroDistance = hero.moveDistance();
        Finish(FinishResult::Killed);
    } else {
        Lose(FinishResult::Killed);
    }
}

// Unlike the finish and kill handlers this keeps the hero's links, so after a refill the same hero
// can still report its end.
void Game::OnHeroBatteryEmpty(Hero&) {
    if (isRunner())
        Finish(FinishResult::BatteryEmpty);
    else
        Lose(FinishResult::BatteryEmpty);
}

void Game::UseRefillBooster() {
    endResult_.reset();
    if (CharactersManager* cm = charactersManager.get())
        for (Hero* hero : cm->GetHeroes()) hero->UseRefillBooster();
    PlaySoundFX(SoundFX::BatteryCollect);
}

void Game::UseDebugBooster() {
    CharactersManager* cm = charactersManager.get();
    if (!cm) return;
    endResult_.reset();
    // Clears the glitches except those whose wave marks them immortal; one without a wave record
    // is killed too.
    for (Enemy* glitch : cm->GetGlitches())
        if (!glitch->waveInfo || !glitch->waveInfo->immortal) glitch->Kill();
    if (Hero* hero = cm->CreateHero(nullptr)) hero->Respawn(killedHeroPos, killedHeroNode.get(), killedHeroDistance);
    cm->Continue();
    PlaySoundFX(SoundFX::GlitchCollect);
}

void Game::UseRewindBooster() {
    CharactersManager* cm = charactersManager.get();
    if (!cm) return;
    endResult_.reset();
    Node* start = nullptr;
    // Takes the first union begin node in the routine's list order. If the routine is gone or has
    // none, CreateHero receives null.
    if (Routine* r = finishHeroRoutine.get())
        for (auto& n : r->nodes)
            if (auto* ub = dynamic_cast<UnionBeginNode*>(n.get())) {
                start = ub;
                break;
            }
    cm->CreateHero(start);
    cm->Continue();
}

void Game::PlaySoundFX(std::string_view name) {
    if (name.empty()) return;
    OnSoundFX.Invoke(name);
    SoundManager::PlaySoundFX(name);
}

namespace {
// An empty id falls back to skin "1", the same as having no skin at all, so the getters below
// never return an empty id.
std::string Or1(const std::string& id) { return id.empty() ? std::string("1") : id; }
}  // namespace

std::string Game::nodesSkinId() const { return skin ? Or1(skin->nodesSkinId) : "1"; }
std::string Game::iconsSkinId() const { return skin ? Or1(skin->iconsSkinId) : "1"; }
std::string Game::detailsSkinId() const { return skin ? Or1(skin->detailsSkinId) : "1"; }
std::string Game::charactersSkinId() const { return skin ? Or1(skin->charactersSkinId) : "1"; }
