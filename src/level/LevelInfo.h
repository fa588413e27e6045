#pragma once
// LevelInfo: the record of one level: its tasks and routines, read from and written
// to the level text. Reading never throws: text that is not JSON, or JSON that is not an
// object, fails with a message; any other wrong shape reads as the field's default.
// A LevelInfo is neither copyable nor movable (its routines point back at it); hold it through
// a pointer (unique_ptr from the factories, convertible to shared_ptr).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "level/RoutineInfo.h"
#include "level/TaskInfo.h"

class LevelInfo {
public:
    // An empty level with that id: no tasks, no routines, not loaded.
    explicit LevelInfo(std::string id = {}) : id(std::move(id)) {}

    LevelInfo(const LevelInfo&) = delete;
    LevelInfo& operator=(const LevelInfo&) = delete;

    // Parses level text into a new level. On failure gives null and, when `error` is given,
    // one line saying what is wrong and where, for example
    //   "not valid JSON: parse error at line 1, column 9: syntax error ..." or
    //   "level text is not a JSON object (found array)"; text past LevelLimits fails the same way.
    static std::unique_ptr<LevelInfo> Parse(std::string_view text, std::string* error = nullptr);
    // A new level filled by ParseJSON (the reading constructor); a non-object gives an empty
    // but loaded level.
    static std::unique_ptr<LevelInfo> FromJSON(const engine::Json::Value& json);

    // Fills this record from text; false (record unchanged) with a message as for Parse.
    bool ParseText(std::string_view text, std::string* error = nullptr);
    // reading step 1: id taken from "id" only while empty; tasks and routines
    // replaced; mainRoutine resolved; loaded set.
    void ParseJSON(const engine::Json::Value& json);

    std::string id;
    std::vector<std::shared_ptr<TaskInfo>> tasks;  // the first is the main task
    int manualLevelId = 0;
    int mainRoutineId = 0;
    RoutineInfo* mainRoutine = nullptr;  // routine with id mainRoutineId, or null
    std::vector<std::unique_ptr<RoutineInfo>> routines;
    bool loaded = false;

    // First routine with that id, or null.
    RoutineInfo* GetRoutineById(int routineId) const;
    // Appends a routine (its `level` becomes this) and re-resolves mainRoutine; returns it.
    RoutineInfo* AddRoutine(std::unique_ptr<RoutineInfo> routine);
    // Replaces every routine by its copy (copying), mirrored when flipHorizontal.
    void CopyRoutines(bool flipHorizontal);
    // mainRoutine = GetRoutineById(mainRoutineId).
    void ResolveMainRoutine() { mainRoutine = GetRoutineById(mainRoutineId); }

    // The stored text of the level (writing step 1), with its id line; texts escaped.
    std::string GetJSON() const { return GetJSON(false); }
    // Without the id line when isShared.
    std::string GetJSON(bool isShared) const;
    std::string GetSharedJSON() const { return GetJSON(true); }
};
