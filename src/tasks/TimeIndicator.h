#pragma once
// TimeIndicator: the play time in whole seconds, against the play's time task (hidden without one).
#include "tasks/TaskIndicator.h"

class TimeIndicator : public TaskIndicator {
public:
    float oldTime = 0.0f;

    TimeIndicator() : TaskIndicator(TaskType::PlayTime) {}
    bool hiddenThisPlay() const override { return !task; }
    float shownValue() const override { return oldTime; }

protected:
    void Update() override;
};
