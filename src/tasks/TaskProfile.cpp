/*
 * Judges, records, formats and stores the results of one task. Values pass through RoundValue
 * before they are compared, recorded or shown, so the kind of task fixes the precision everywhere.
 * The comparison type decides both when the task is completed and which of two results is the
 * better one. Recording keeps a completed state; Clear, or loading a stored record, can undo it.
 */
#include "tasks/TaskProfile.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Invariant.h"

using engine::Invariant;
using engine::Json;

namespace {
// A stored number that is not finite (a hand-edited or damaged record) counts as no value.
float ReadValue(const Json::Value& node, const char* key) {
    float v = Json::GetFloat(node, key, 0.0f);
    return std::isfinite(v) ? v : 0.0f;
}
}  // namespace

TaskProfile::TaskProfile(std::shared_ptr<const TaskInfo> info) { SetInfo(std::move(info)); }

void TaskProfile::SetInfo(std::shared_ptr<const TaskInfo> info) {
    // A null definition is replaced by a default one, because the other methods read info_ without
    // checking it.
    info_ = info ? std::move(info) : std::make_shared<const TaskInfo>();
}

// An override of 0 means none, so copying a best value that is still 0 leaves the definition's
// target in force.
float TaskProfile::taskValue() const { return taskValue_ > 0.0f ? taskValue_ : info_->value; }

// Speeds keep one decimal: 2.34 becomes 23.4, then 23, then 2.3. Other known kinds become whole
// numbers, with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float TaskProfile::RoundValue(float value) const {
    switch (info_->type) {
        case TaskType::MaxSpeed: {
            float tenths = value * 10.0f;
            return static_cast<float>(Invariant::RoundHalfEven(tenths)) / 10.0f;
        }
        case TaskType::CollectBits:
        case TaskType::MoveWay:
        case TaskType::PlayTime:
        case TaskType::BatteryLevel:
        case TaskType::TouchesCount:
            return static_cast<float>(Invariant::RoundHalfEven(value));
        default:
            return 0.0f;
    }
}

// Only the measured value is rounded, not the target. A speed of 2.96 becomes 3.0 and so meets "at
// least 3".
bool TaskProfile::IsValueSatisfy(float value) const {
    float r = RoundValue(value);
    float t = taskValue();
    switch (info_->compare) {
        case CompareType::Equal: return r == t;
        case CompareType::Less: return r < t;
        case CompareType::LessOrEqual: return r <= t;
        case CompareType::Greater: return r > t;
        case CompareType::GreaterOrEqual: return r >= t;
        default: return false;
    }
}

void TaskProfile::SetLastValue(float value) {
    lastValue_ = RoundValue(value);
    // A best of 0 means nothing recorded yet. Without this step a "less than" task would keep 0 as
    // its best, since no positive result is lower.
    if (bestValue_ == 0.0f) bestValue_ = lastValue_;
    float t = taskValue();
    switch (info_->compare) {
        case CompareType::Equal:
            if (lastValue_ == t) {
                state_ = TaskState::Completed;
                // For Equal a match replaces whatever was best: with target 5, the results 7, 5, 6
                // leave the best at 7, 5, 5.
                bestValue_ = lastValue_;
            }
            break;
        case CompareType::Less:
        case CompareType::LessOrEqual:
            // The state is only ever raised here, so a later poor result does not undo completion.
            // With "less than 10", the results 12, 8, 11 complete the task at 8 and keep 8 as
            // best.
            if (info_->compare == CompareType::Less ? lastValue_ < t : lastValue_ <= t) state_ = TaskState::Completed;
            if (lastValue_ < bestValue_) bestValue_ = lastValue_;
            break;
        case CompareType::Greater:
        case CompareType::GreaterOrEqual:
            if (info_->compare == CompareType::Greater ? lastValue_ > t : lastValue_ >= t)
                state_ = TaskState::Completed;
            if (lastValue_ > bestValue_) bestValue_ = lastValue_;
            break;
        default:
            break;
    }
    // Raised last, so listeners read the new state, last and best values together.
    OnChange(*this);
}

std::string TaskProfile::GetValueString(float value) const {
    switch (info_->type) {
        case TaskType::MaxSpeed: {
            float r = RoundValue(value);
            // Negative zero compares equal to zero, so this assignment drops its sign.
            if (r == 0.0f) r = 0.0f;  // no "-0.0"
            return fmt::format("{:.1f}", r);
        }
        case TaskType::CollectBits:
        case TaskType::MoveWay:
        case TaskType::PlayTime:
        case TaskType::BatteryLevel:
        case TaskType::TouchesCount:
            return Invariant::FormatFloat(RoundValue(value));
        default:
            return {};
    }
}

std::string TaskProfile::taskValueString() const {
    const char* sign = "";
    switch (info_->compare) {
        case CompareType::Less: sign = "<"; break;
        case CompareType::LessOrEqual: sign = "\xE2\x89\xA4"; break;     // ≤
        case CompareType::Greater: sign = ">"; break;
        case CompareType::GreaterOrEqual: sign = "\xE2\x89\xA5"; break;  // ≥
        // Equal shows the bare number without a sign.
        default: break;
    }
    return sign + GetValueString(taskValue());
}

float TaskProfile::GetValue(TaskValueType type) const {
    switch (type) {
        case TaskValueType::Temp: return tempValue_;
        case TaskValueType::Last: return lastValue_;
        case TaskValueType::Best: return bestValue_;
        case TaskValueType::Task: return taskValue();
        default: return 0.0f;
    }
}

std::string TaskProfile::GetValueString(TaskValueType type) const {
    switch (type) {
        case TaskValueType::Temp:
        case TaskValueType::Last:
        case TaskValueType::Best: return GetValueString(GetValue(type));
        // Only the target carries a comparison sign; the other values are plain numbers.
        case TaskValueType::Task: return taskValueString();
        default: return {};
    }
}

void TaskProfile::Clear() {
    tempValue_ = 0.0f;
    state_ = TaskState::Uncompleted;
    lastValue_ = 0.0f;
    bestValue_ = 0.0f;
    // Dropping the override brings back the definition's target.
    taskValue_ = 0.0f;
}

void TaskProfile::UpdateFromJSON(const Json::Value& node) {
    // Any stored state other than 1, including a missing one, loads as uncompleted.
    state_ = Json::GetInt(node, "s") == 1 ? TaskState::Completed : TaskState::Uncompleted;
    lastValue_ = ReadValue(node, "lv");
    bestValue_ = ReadValue(node, "bv");
}

// Appends to the caller's text, so many records can be joined in one string. The target override
// and the sampled value are not written, so they do not survive a save and load.
void TaskProfile::AppendJSON(std::string& out) const {
    out += "{\"s\":";
    out += state_ == TaskState::Completed ? '1' : '0';
    out += ",\"lv\":";
    out += Invariant::FormatFloat(lastValue_);
    out += ",\"bv\":";
    out += Invariant::FormatFloat(bestValue_);
    out += '}';
}

std::string TaskProfile::GetJSON() const {
    std::string out;
    AppendJSON(out);
    return out;
}
