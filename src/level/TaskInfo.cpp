/*
 * Converts a level task to and from its compact JSON record, passing the type and comparison
 * through their code tables both ways.
 */
#include "level/TaskInfo.h"

#include "level/LevelText.h"

TaskInfo::TaskInfo(const engine::Json::Value& json) : type(TaskType::None), compare(CompareType::Equal), value(0.0f) {
    type = TaskTypeFromCode(LevelText::ReadText(json, "t"), TaskType::None);
    compare = CompareTypeFromCode(LevelText::ReadText(json, "c"), CompareType::Equal);
    value = LevelText::ReadFloat(json, "v");
}

// Appends to `out` rather than replacing it, so several tasks can be written into one string.
void TaskInfo::AppendJSON(std::string& out) const {
    out += "{\"t\":\"";
    out += ToCode(type);
    out += "\",\"c\":\"";
    out += ToCode(compare);
    out += "\",\"v\":";
    LevelText::AppendFloat(out, value);
    out += '}';
}

std::string TaskInfo::GetJSON() const {
    std::string out;
    AppendJSON(out);
    return out;
}
