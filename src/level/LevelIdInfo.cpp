/*
 * Fills both texts in the initializer list, directly from the JSON.
 */
#include "level/LevelIdInfo.h"

LevelIdInfo::LevelIdInfo(const engine::Json::Value& json)
    : id(engine::Json::GetString(json, "id")), path(engine::Json::GetString(json, "p")) {}
