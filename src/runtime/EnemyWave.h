#pragma once
// EnemyWave: emits the enemies of one wave record: after its start delay, then every period
// (once when the period is 0). Waits are in game time, so waves stand still while the game is
// paused (real time in the manual's live examples).
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"

class CharactersManager;
class EnemyWaveInfo;
class Routine;

class EnemyWave : public engine::Component {
public:
    engine::Ref<CharactersManager> charactersManager;
    engine::Ref<Routine> routine;
    const EnemyWaveInfo* info = nullptr;

    void Reset();
    void Continue() { Reset(); }
    void Stop();
    void Emit(bool withSound);

protected:
    void Start() override { Reset(); }

private:
    engine::Coroutine Emission();
    engine::CoroutineId emission_ = 0;
    bool warned_ = false;
};
