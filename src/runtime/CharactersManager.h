#pragma once
// CharactersManager: owns every moving character of a play. It creates the hero when the main
// routine is ready and one wave per enemy wave record, moves every character once a frame (in
// creation order), removes the ones that finished, merged or died at the start of the next
// frame, and makes the copies Parallel nodes ask for. It stops when the hero finishes or the
// last hero dies, and can continue afterwards (boosters).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "runtime/HeroStats.h"
#include "runtime/RoutineCharacters.h"

class Enemy;
class EnemyWave;
class EnemyWaveInfo;
class Game;
class Hero;
class Node;
class Routine;

class CharactersManager : public engine::Component {
public:
    static constexpr float kHeroDelay = 0.1f;
    // The most characters one play holds. Past it waves wait and splits make no copies, so no
    // level can make a play grow without end; the heroes the play itself makes (the first one,
    // a respawn) are always made.
    static constexpr size_t kMaxCharacters = 3000;

    engine::CallbackList<Hero&> OnHeroCreated;
    engine::CallbackList<Hero&> OnHeroKilled;
    engine::CallbackList<Enemy&> OnEnemyCreated;
    engine::CallbackList<Enemy&> OnEnemyRemoved;

    engine::Ref<Game> game;
    std::vector<engine::Ref<EnemyWave>> enemyWaves;
    std::vector<engine::Ref<Enemy>> enemies;
    int lastWaveId = 0;
    bool stopped = false;
    std::vector<engine::Ref<Enemy>> enemiesToRemove;
    HeroStats heroStats;

    void Init();
    void OnRoutineCreate(Routine& routine);
    void OnRoutineRemove(Routine& routine);
    void CreateEnemyWavesForRoutine(Routine& routine);
    Hero* CreateHero();
    Hero* CreateHero(Node* startNode);
    Hero* DuplicateHero(Hero& baseHero, Node* startNode);
    EnemyWave* CreateEnemyWave(Routine& routine, const EnemyWaveInfo& info);
    EnemyWave* GetEnemyWave(int id, const Routine* routine) const;
    void RemoveEnemyWave(EnemyWave* wave);
    Enemy* CreateEnemy(Routine& routine, const EnemyWaveInfo& info);
    Enemy* DuplicateEnemy(Enemy& baseEnemy, Node* startNode);
    void OnEnemyRemove(Enemy& character);
    bool IsEnemyRemoved(const Enemy& character) const;
    void RemoveEnemy(Enemy* character);
    void Move();
    void Stop();
    void Continue();
    void OnHeroFinishMoving(Hero& hero);
    void OnHeroKill(Hero& hero);
    std::vector<Hero*> GetHeroes() const;
    int GetAliveHeroesCount() const;
    std::vector<Enemy*> GetGlitches() const;
    // Characters alive now (tests, benchmarks).
    int GetAliveCount() const;
    // Whether the play holds kMaxCharacters characters (removed ones go at the next frame).
    bool isFull() const { return enemies.size() >= kMaxCharacters; }
    // The heroes alive when first asked in this frame, with their world positions then: eyes
    // look among these, and read a hero's place once a frame rather than once per eye.
    struct SeenHero {
        engine::Ref<Enemy> hero;
        engine::Vector3 position;
    };
    const std::vector<SeenHero>& HeroesThisFrame();
    // The characters placed in a routine, in creation order, with their positions; characters
    // meet only within their routine, so each looks only through its own routine's list. Null
    // when none is placed there.
    const RoutineCharacters* CharactersOf(const Routine* routine) const;
    // Files a character under the routine it is in now (called when it is put on a node).
    void File(Enemy& character);
    // While Move runs through the characters: whether their steps follow real time (a manual
    // example's game) rather than game time; the same for every character of the frame.
    bool movingAll() const { return movingAll_; }
    bool realTimeSteps() const { return realTimeSteps_; }

protected:
    void Awake() override;

private:
    void Adopt(Enemy& character);
    void Unfile(Enemy& character);
    std::unordered_map<const Routine*, std::unique_ptr<RoutineCharacters>> byRoutine_;
    long long nextSerial_ = 0;
    bool movingAll_ = false;
    std::uint64_t destructionsSeen_ = ~std::uint64_t{0};
    bool realTimeSteps_ = false;
    // The heroes among `enemies`, in the same order: what looks for heroes need not visit
    // every character of a crowd.
    std::vector<engine::Ref<Enemy>> heroes_;
    std::vector<SeenHero> heroesThisFrame_;
    long long heroesFrame_ = -1;
    engine::Coroutine CreateHeroLater();
    engine::ScopedConnection routineCreated_;
    engine::ScopedConnection routineRemoved_;
};
