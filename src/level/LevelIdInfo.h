#pragma once
// LevelIdInfo: one level entry of an episode of the catalogues: id and file name.
#include <string>
#include <utility>

#include "engine/Json.h"

class LevelIdInfo {
public:
    LevelIdInfo() = default;
    LevelIdInfo(std::string id, std::string path) : id(std::move(id)), path(std::move(path)) {}
    // Reads "id" and "p"; missing texts are empty.
    explicit LevelIdInfo(const engine::Json::Value& json);

    std::string id;    // unique within a list, across its episodes
    std::string path;  // file name of the level text inside the episode's folder
};
