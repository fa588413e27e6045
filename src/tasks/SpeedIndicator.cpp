/*
 * Keeps a list of the created heroes and shows the fastest live one. The subscriptions wait for
 * the game's OnInit, when the characters manager is looked up; each Update then reads the list
 * afresh.
 */
#include "tasks/SpeedIndicator.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Invariant.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "runtime/Hero.h"

TIBERON_COMPONENT(SpeedIndicator);

void SpeedIndicator::Awake() {
    if (Game* g = game.get()) init_ = g->OnInit.Add([this] { OnGameInit(); });
}

void SpeedIndicator::OnGameInit() {
    init_.Disconnect();
    Game* g = game.get();
    CharactersManager* cm = g ? g->charactersManager.get() : nullptr;
    if (!cm) return;
    heroCreated_ = cm->OnHeroCreated.Add([this](Hero& h) { heroes.emplace_back(&h); });
    enemyRemoved_ = cm->OnEnemyRemoved.Add([this](Enemy& e) {
        // The event hands over an Enemy, so heroes are compared as that base. References already
        // empty are swept out too.
        std::erase_if(heroes, [&e](const engine::Ref<Hero>& h) { return !h || static_cast<Enemy*>(h.get()) == &e; });
    });
}

void SpeedIndicator::OnDestroy() {
    heroes.clear();
    heroCreated_.Disconnect();
    enemyRemoved_.Disconnect();
    init_.Disconnect();
    TaskIndicator::OnDestroy();
}


float SpeedIndicator::CurrentSpeed() const {
    float top = 0.0f;
    for (const auto& h : heroes)
        if (const Hero* hero = h.get(); hero && hero->isAlive()) top = std::max(top, hero->moveSpeed());
    // Halves go to the even tenth: 7.25 becomes 7.2.
    return static_cast<float>(engine::Invariant::RoundHalfEven(top, 1));
}

void SpeedIndicator::Update() {
    const Game* g = game.get();
    if (!g) return;
    const CharactersManager* cm = g->charactersManager.get();
    // The text follows the current speed, the icon the play's maximum, so slowing down does not
    // dim it.
    Show(CurrentSpeed(), cm ? cm->heroStats.maxSpeed : 0.0f, oldSpeed);
}
