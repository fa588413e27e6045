#pragma once
// EnemyWaveInfo: one wave of enemies of a routine record.
#include <string>

#include "engine/Json.h"
#include "level/EnemyType.h"

class RoutineInfo;

class EnemyWaveInfo {
public:
    explicit EnemyWaveInfo(RoutineInfo* routine = nullptr) : routine(routine) {}
    // Reads "id", "t", "n", "d", "p", "s"; immortal exactly when "i" read as an integer is 1.
    EnemyWaveInfo(RoutineInfo* routine, const engine::Json::Value& json);
    // Copy of every field, owned by `routine`.
    EnemyWaveInfo(RoutineInfo* routine, const EnemyWaveInfo& source);

    EnemyWaveInfo(const EnemyWaveInfo&) = delete;
    EnemyWaveInfo& operator=(const EnemyWaveInfo&) = delete;

    RoutineInfo* routine = nullptr;  // owner
    int id = 0;
    EnemyType type = EnemyType::None;
    int startNodeId = 0;
    float startDelay = 0.0f;  // seconds before the first emission
    float period = 0.0f;      // seconds between emissions; <= 0: emits once
    float speed = 0.0f;       // base speed of each enemy, level units per second
    bool immortal = false;

    // {"id":1,"t":"b","n":3,"d":0,"p":2,"s":5} plus ,"i":1 when immortal.
    std::string GetJSON() const;
    void AppendJSON(std::string& out) const;
};
