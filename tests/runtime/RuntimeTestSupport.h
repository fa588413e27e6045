#pragma once
// Shared pieces for the routine runtime tests: small levels written inline, a headless play in
// its own engine, and lookups of live nodes and characters.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "level/LevelInfo.h"
#include "runtime/CharactersManager.h"
#include "runtime/Enemy.h"
#include "runtime/Game.h"
#include "runtime/HeadlessPlay.h"
#include "runtime/Hero.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"

namespace runtimetest {

inline std::shared_ptr<LevelInfo> ParseLevel(std::string_view json) {
    std::string error;
    std::shared_ptr<LevelInfo> level = LevelInfo::Parse(json, &error);
    EXPECT_TRUE(level) << error;
    return level;
}

// One routine level: `nodes` and `waves` are the inner JSON of "nod" and "enm".
inline std::string OneRoutine(const std::string& nodes, const std::string& waves = "", const std::string& details = "",
                              const std::string& tasks = "") {
    return "{\"tsk\":[" + tasks + "],\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[" + nodes + "],\"dtl\":[" + details +
           "],\"enm\":[" + waves + "]}]}";
}

class PlayTest : public ::testing::Test {
protected:
    engine::Engine engine;
    std::unique_ptr<HeadlessPlay> play;
    std::vector<std::string> sounds;
    engine::ScopedConnection soundLink;

    void Start(const std::string& json, HeadlessPlay::Options options = {}) {
        play = std::make_unique<HeadlessPlay>(ParseLevel(json), options);
        soundLink = game().OnSoundFX.Add([this](std::string_view s) { sounds.emplace_back(s); });
    }
    Game& game() { return play->game(); }
    CharactersManager& characters() { return *game().charactersManager; }
    // Frames through the play (stops at its end).
    void Frames(int n) {
        for (int i = 0; i < n && play->Step(); ++i) {
        }
    }
    // Frames of the engine itself, also after the play has an outcome.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(HeadlessPlay::kFrameStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    int Count(std::string_view sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
    Routine* RoutineById(int id) { return game().routinesManager->GetRoutineById(id); }
    Node* NodeAt(int routineId, int nodeId) {
        Routine* r = RoutineById(routineId);
        return r ? r->GetNodeById(nodeId) : nullptr;
    }
    Hero* FirstHero() {
        auto heroes = characters().GetHeroes();
        return heroes.empty() ? nullptr : heroes.front();
    }
    std::vector<Enemy*> Alive(EnemyType type) {
        std::vector<Enemy*> out;
        for (auto& e : characters().enemies)
            if (Enemy* c = e.get(); c && c->isAlive() && c->enemyType() == type) out.push_back(c);
        return out;
    }
};

}  // namespace runtimetest
