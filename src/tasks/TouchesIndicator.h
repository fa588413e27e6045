#pragma once
// TouchesIndicator: the taps on manual nodes, against the play's taps task (hidden without one).
#include "tasks/TaskIndicator.h"

class TouchesIndicator : public TaskIndicator {
public:
    float oldTouches = 0.0f;

    TouchesIndicator() : TaskIndicator(TaskType::TouchesCount) {}
    bool hiddenThisPlay() const override { return !task; }
    float shownValue() const override { return oldTouches; }

protected:
    void Update() override;
};
