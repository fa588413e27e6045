#pragma once
// TaskProfile: the player's progress on one task: its state, the last and best recorded
// results, an optional target override and the value sampled at the latest pause or finish.
// Recording a result (SetLastValue) rounds it, updates the best, completes the task when the
// target is met and raises OnChange; the owner saves itself from that event.
#include <memory>
#include <string>

#include "engine/CallbackList.h"
#include "engine/Json.h"
#include "level/TaskInfo.h"
#include "tasks/TaskState.h"
#include "tasks/TaskValueType.h"

class TaskProfile {
public:
    // Raised after every recorded result, whether or not anything changed.
    engine::CallbackList<TaskProfile&> OnChange;

    explicit TaskProfile(std::shared_ptr<const TaskInfo> info);
    TaskProfile(const TaskProfile&) = delete;
    TaskProfile& operator=(const TaskProfile&) = delete;

    // The task definition; replaced when the owning level's content is replaced. Never null.
    const TaskInfo& info() const { return *info_; }
    const std::shared_ptr<const TaskInfo>& infoRef() const { return info_; }
    void SetInfo(std::shared_ptr<const TaskInfo> info);

    TaskState state() const { return state_; }
    float lastValue() const { return lastValue_; }
    float bestValue() const { return bestValue_; }
    float tempValue() const { return tempValue_; }
    // The effective target: the override when it is above 0, otherwise the definition's value.
    float taskValue() const;

    // Records a result (see the class comment).
    void SetLastValue(float value);
    // Plain store of a sampled value: no rounding, no event.
    void SetTempValue(float value) { tempValue_ = value; }

    std::string lastValueString() const { return GetValueString(lastValue_); }
    std::string bestValueString() const { return GetValueString(bestValue_); }
    std::string tempValueString() const { return GetValueString(tempValue_); }
    // The target with its comparison sign ("≥5", "<3.0", "12").
    std::string taskValueString() const;

    // Rounds a measured value the way this task's kind is judged and shown.
    float RoundValue(float value) const;
    // Whether the rounded value meets the effective target.
    bool IsValueSatisfy(float value) const;
    // Makes the best result so far the target (runner tasks, before each run).
    void CopyBestToTaskValue() { taskValue_ = bestValue_; }

    float GetValue(TaskValueType type) const;
    std::string GetValueString(TaskValueType type) const;
    std::string GetValueString(float value) const;

    // Back to no progress at all; no event.
    void Clear();

    // Reads the stored form {"s":..,"lv":..,"bv":..}; missing or unreadable numbers read as 0.
    // The override and the sampled value are left alone; no event.
    void UpdateFromJSON(const engine::Json::Value& node);
    std::string GetJSON() const;
    void AppendJSON(std::string& out) const;

private:
    std::shared_ptr<const TaskInfo> info_;
    TaskState state_ = TaskState::Uncompleted;
    float lastValue_ = 0.0f;
    float bestValue_ = 0.0f;
    float taskValue_ = 0.0f;
    float tempValue_ = 0.0f;
};
