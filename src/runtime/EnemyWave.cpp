#include "runtime/EnemyWave.h"

#include "audio/SoundFX.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "level/EnemyWaveInfo.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "runtime/Routine.h"

TIBERON_COMPONENT(EnemyWave);

void EnemyWave::Stop() {
    if (emission_) StopCoroutine(emission_);
    emission_ = 0;
}

void EnemyWave::Reset() {
    Stop();
    if (info) emission_ = StartCoroutine(Emission());
}

engine::Coroutine EnemyWave::Emission() {
    CharactersManager* cm = charactersManager.get();
    Game* game = cm ? cm->game.get() : nullptr;
    const bool realTime = game && game->placement == GamePlacement::Manual;
    if (info->startDelay > 0.0f) {
        if (realTime)
            co_await engine::WaitRealSeconds{info->startDelay};
        else
            co_await engine::WaitSeconds{info->startDelay};
    }
    for (;;) {
        // A play holds only so many characters: past that the wave waits for room.
        while (cm && cm->isFull()) co_await engine::WaitFrame{};
        Emit(info->period > 0.0f);
        if (info->period <= 0.0f) break;
        const long long frame = engine::Time::frameCount();
        if (realTime)
            co_await engine::WaitRealSeconds{info->period};
        else
            co_await engine::WaitSeconds{info->period};
        // A period too short for the clock to tell from none is over at once: whatever the
        // period, a wave emits once a frame at most.
        if (engine::Time::frameCount() == frame) co_await engine::WaitFrame{};
    }
    emission_ = 0;
}

void EnemyWave::Emit(bool withSound) {
    CharactersManager* cm = charactersManager.get();
    Routine* r = routine.get();
    if (!cm || !r || !info) return;
    const bool known = info->type == EnemyType::Bit || info->type == EnemyType::Glitch || info->type == EnemyType::Battery;
    if (!known || !r->GetNodeById(info->startNodeId)) {
        // An enemy of no known kind, or one with nowhere to start (it would never appear and
        // never leave): the wave emits nothing, and says so once.
        if (!warned_)
            engine::Log::Warn("EnemyWave", "wave {}: {}; nothing emitted", info->id,
                              known ? fmt::format("start node {} does not exist", info->startNodeId)
                                    : std::string("no such kind of enemy"));
        warned_ = true;
        return;
    }
    if (withSound) {
        if (Game* game = cm->game.get()) {
            if (info->type == EnemyType::Bit) game->PlaySoundFX(SoundFX::BitShow);
            if (info->type == EnemyType::Glitch) game->PlaySoundFX(SoundFX::GlitchShow);
        }
    }
    cm->CreateEnemy(*r, *info);
}
