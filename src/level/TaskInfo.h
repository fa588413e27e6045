#pragma once
// TaskInfo: one goal of a level: what is measured, how it is compared, the target.
// Level records hold their tasks through shared pointers because a TaskProfile
// keeps referring to its definition after the level record that held it is replaced.
#include <string>

#include "engine/Json.h"
#include "level/CompareType.h"
#include "level/TaskType.h"

class TaskInfo {
public:
    // A task made without JSON: CollectBits, Greater, 1.
    TaskInfo() = default;
    TaskInfo(TaskType type, CompareType compare, float value) : type(type), compare(compare), value(value) {}
    // A task read from JSON: starts from None / Equal / 0; "t" and "c" through the code tables
    // (unknown codes keep None / Equal), "v" as a float. A non-object reads as those defaults.
    explicit TaskInfo(const engine::Json::Value& json);

    TaskType type = TaskType::CollectBits;
    CompareType compare = CompareType::Greater;
    float value = 1.0f;

    // {"t":"cb","c":">","v":1}; a type outside 1..6 or a compare outside 0..4 writes "".
    std::string GetJSON() const;
    void AppendJSON(std::string& out) const;
};
