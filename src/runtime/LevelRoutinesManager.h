#pragma once
// LevelRoutinesManager: builds every routine of the played level once.
#include "runtime/RoutinesManager.h"

class LevelRoutinesManager : public RoutinesManager {
public:
    void Init() override;
};
