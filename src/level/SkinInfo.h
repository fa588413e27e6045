#pragma once
// SkinInfo: one skin of the catalogue "skins": its sub-skin ids and menu colours.
#include <string>

#include "engine/Color.h"
#include "engine/Json.h"

class SkinInfo {
public:
    SkinInfo() = default;
    // Reads one element of "skn". Texts missing are empty; numbers missing are 0. A colour
    // that is missing or not six hex digits cannot be read: it becomes magenta (so it shows)
    // and, when `error` is given, the keys that failed are listed there.
    explicit SkinInfo(const engine::Json::Value& json, std::string* error = nullptr);

    std::string id;                // "1" is the default skin
    std::string openLevelId;       // winning this level opens the skin
    std::string backgroundSkinId;  // "Game/Skin" + id + "/Background"
    std::string nodesSkinId;       // "Game/Skin" + id + "/Nodes/"
    std::string iconsSkinId;       // "Game/Skin" + id + "/Icons/"
    std::string detailsSkinId;     // "Game/Skin" + id + "/Details/"
    std::string charactersSkinId;  // "Game/Skin" + id + "/Characters/"
    float menuTonedImageBrightness = 0.0f;
    engine::Color backgroundColor;
    engine::Color menuBackColor;
    engine::Color menuFrameColor;
    engine::Color menuStarsColor;
    engine::Color menuTextColor;
    engine::Color windowBackColor;
    engine::Color previewBackColor;
    engine::Color previewFrameColor;
    engine::Color previewManualBackColor;
    engine::Color previewManualFrameColor;
    engine::Color heroLeafsWinColor;
    engine::Color heroLeafsLoseColor;
    engine::Color heroStrokeColor;

    // Colour of a skin whose catalogue entry could not be read.
    static constexpr engine::Color kBadColor{1.0f, 0.0f, 1.0f, 1.0f};
};
