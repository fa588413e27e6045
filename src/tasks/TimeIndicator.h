#pragma once
// TimeIndicator: the play time in whole seconds, against the play's time task (hidden without one).
#include "tasks/TaskIndicator.h"

class TimeIndicator : public TaskIndicator {
public:
    float oldTime = 0.0f;

    TimeIndicator() : TaskIndicator(TaskType::PlayTime) {}
    float shownValue() const override { return oldTime; }

protected:
    void Start() override { StartShown(!task); }
    void Update() override;
};
