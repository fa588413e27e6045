#pragma once
// SpeedIndicator: the current top speed of the live heroes (to a tenth), while its icon lights
// once the play's highest speed so far meets the speed task.
#include <vector>

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "tasks/TaskIndicator.h"

class Enemy;
class Hero;

class SpeedIndicator : public TaskIndicator {
public:
    std::vector<engine::Ref<Hero>> heroes;
    float oldSpeed = 0.0f;

    SpeedIndicator() : TaskIndicator(TaskType::MaxSpeed) {}
    float shownValue() const override { return oldSpeed; }
    // The highest move speed of the live heroes, rounded to a tenth; 0 with none.
    float CurrentSpeed() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameInit();
    engine::ScopedConnection init_;
    engine::ScopedConnection heroCreated_;
    engine::ScopedConnection enemyRemoved_;
};
