/*
 * Turns level text into a level record and back. ParseText takes the text through the size check,
 * the JSON parser, the object check and the content limits before ParseJSON touches a field, so
 * refused text leaves the record as it was. GetJSON writes the members in a fixed order.
 * mainRoutine points into the routines list without owning anything, so the functions here that
 * change the list resolve it again afterwards.
 */
#include "level/LevelInfo.h"

#include "level/LevelLimits.h"
#include "level/LevelText.h"

namespace {
// nlohmann's messages start with "[json.exception.parse_error.101] "; keep what follows.
std::string CleanJsonError(const std::string& message) {
    if (!message.empty() && message.front() == '[') {
        auto close = message.find("] ");
        if (close != std::string::npos) return message.substr(close + 2);
    }
    return message;
}
}  // namespace

std::unique_ptr<LevelInfo> LevelInfo::Parse(std::string_view text, std::string* error) {
    auto level = std::make_unique<LevelInfo>();
    if (!level->ParseText(text, error)) return nullptr;
    return level;
}

std::unique_ptr<LevelInfo> LevelInfo::FromJSON(const engine::Json::Value& json) {
    auto level = std::make_unique<LevelInfo>();
    level->ParseJSON(json);
    return level;
}

bool LevelInfo::ParseText(std::string_view text, std::string* error) {
    // Checked before parsing, so an oversized text never costs the time and memory of a JSON tree.
    if (auto tooBig = LevelLimits::CheckTextSize(text.size())) {
        if (error) *error = *tooBig;
        return false;
    }
    auto parsed = engine::Json::Parse(text);
    if (!parsed.ok) {
        if (error) *error = "not valid JSON: " + CleanJsonError(parsed.error);
        return false;
    }
    // ParseJSON would take an array as an empty level and mark it loaded, so the shape has to be
    // refused here.
    if (!parsed.value.is_object()) {
        if (error) *error = std::string("level text is not a JSON object (found ") + parsed.value.type_name() + ")";
        return false;
    }
    if (auto beyond = LevelLimits::Check(parsed.value)) {
        if (error) *error = *beyond;
        return false;
    }
    ParseJSON(parsed.value);
    if (error) error->clear();
    return true;
}

void LevelInfo::ParseJSON(const engine::Json::Value& json) {
    if (id.empty()) id = LevelText::ReadText(json, "id");
    tasks.clear();
    for (const auto& task : LevelText::ReadArray(json, "tsk")) tasks.push_back(std::make_shared<TaskInfo>(task));
    manualLevelId = LevelText::ReadInt(json, "ml");
    mainRoutineId = LevelText::ReadInt(json, "mr");
    // Reset before the routines it points into are destroyed, so it does not dangle while the new
    // ones are built.
    mainRoutine = nullptr;
    routines.clear();
    for (const auto& routine : LevelText::ReadArray(json, "rtn")) routines.push_back(std::make_unique<RoutineInfo>(this, routine));
    ResolveMainRoutine();
    loaded = true;
}

RoutineInfo* LevelInfo::GetRoutineById(int routineId) const {
    for (const auto& r : routines)
        if (r->id == routineId) return r.get();
    return nullptr;
}

RoutineInfo* LevelInfo::AddRoutine(std::unique_ptr<RoutineInfo> routine) {
    if (!routine) return nullptr;
    routine->level = this;
    routines.push_back(std::move(routine));
    // The new routine becomes the main one if it carries mainRoutineId and no earlier routine
    // does. Growth of the vector moves only the unique_ptrs, so RoutineInfo pointers handed out
    // before stay valid.
    ResolveMainRoutine();
    return routines.back().get();
}

void LevelInfo::CopyRoutines(bool flipHorizontal) {
    std::vector<std::unique_ptr<RoutineInfo>> copies;
    copies.reserve(routines.size());
    // The copies are finished while their sources still live. The assignment below then destroys
    // the old routines, so a RoutineInfo pointer kept from before this call must not be used
    // again.
    for (const auto& r : routines) copies.push_back(std::make_unique<RoutineInfo>(this, *r, flipHorizontal));
    mainRoutine = nullptr;
    routines = std::move(copies);
    ResolveMainRoutine();
}

std::string LevelInfo::GetJSON(bool isShared) const {
    std::string out = "{\n";
    if (!isShared) {
        out += "\"id\":";
        LevelText::AppendQuoted(out, id);
        out += ",\n";
    }
    out += "\"tsk\":[";
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (i > 0) out += ',';
        // A null entry is written as a task of type None, so later tasks keep their positions.
        if (tasks[i]) tasks[i]->AppendJSON(out);
        else TaskInfo(TaskType::None, CompareType::Equal, 0.0f).AppendJSON(out);
    }
    out += "],\n";
    // The manual page a level unlocks survives a save; levels without one keep their old text.
    if (manualLevelId != 0) {
        out += "\"ml\":";
        LevelText::AppendInt(out, manualLevelId);
        out += ",\n";
    }
    out += "\"mr\":";
    LevelText::AppendInt(out, mainRoutineId);
    out += ",\n\"rtn\":[\n";
    for (size_t i = 0; i < routines.size(); ++i) {
        routines[i]->AppendJSON(out);
        if (i + 1 < routines.size()) out += ',';
        out += '\n';
    }
    out += "]}";
    return out;
}
