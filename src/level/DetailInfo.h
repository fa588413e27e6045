#pragma once
// DetailInfo: one decoration or help bubble of a routine record.
// Details are read and copied but never written (the routine writer writes "dtl":[]).
#include <string>

#include "engine/Json.h"
#include "level/DetailType.h"

class RoutineInfo;

class DetailInfo {
public:
    // A detail built outside a level (the task help of the tasks window) has no routine.
    explicit DetailInfo(RoutineInfo* routine = nullptr) : routine(routine) {}
    // Reads every key of reading step 5; "h" gives both `height` and `showHand`.
    DetailInfo(RoutineInfo* routine, const engine::Json::Value& json);
    // Copy of every field read from JSON except `showHand` (false); `showMessage` true;
    // `x` and `x2` negated when `flipHorizontal`.
    DetailInfo(RoutineInfo* routine, const DetailInfo& source, bool flipHorizontal);

    DetailInfo(const DetailInfo&) = delete;
    DetailInfo& operator=(const DetailInfo&) = delete;

    RoutineInfo* routine = nullptr;  // owner; null outside a level
    int id = 0;
    DetailType type = DetailType::None;
    float x = 0.0f, y = 0.0f;    // position; a dotted line's start
    float x2 = 0.0f, y2 = 0.0f;  // a dotted line's end
    float width = 0.0f, height = 0.0f;
    float radius = 0.0f;         // highlighted circle of a help bubble
    std::string kind;            // comment: "l"/"r"; help: "t", "b", "l" or "r"
    std::string text;            // localization key
    float camDX = 0.0f, camDY = 0.0f;
    bool showHand = false;
    bool showMessage = true;
};
