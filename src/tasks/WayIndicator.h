#pragma once
// WayIndicator: the distance all heroes ran, against the play's distance task.
#include "tasks/TaskIndicator.h"

class WayIndicator : public TaskIndicator {
public:
    float oldWay = 0.0f;

    WayIndicator() : TaskIndicator(TaskType::MoveWay) {}
    float shownValue() const override { return oldWay; }

protected:
    void Update() override;
};
