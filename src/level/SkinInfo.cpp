/*
 * Fills a skin record from a JSON object: plain ids and a brightness first, then the colours, each
 * parsed from hex text. A bad colour does not stop the reading; the failed keys are gathered and
 * reported in one message at the end.
 */
#include "level/SkinInfo.h"

#include "level/MyUtils.h"

SkinInfo::SkinInfo(const engine::Json::Value& json, std::string* error) {
    using engine::Json;
    id = Json::GetString(json, "id");
    openLevelId = Json::GetString(json, "openLevelId");
    backgroundSkinId = Json::GetString(json, "backgroundSkinId");
    nodesSkinId = Json::GetString(json, "nodesSkinId");
    iconsSkinId = Json::GetString(json, "iconsSkinId");
    detailsSkinId = Json::GetString(json, "detailsSkinId");
    charactersSkinId = Json::GetString(json, "charactersSkinId");
    menuTonedImageBrightness = Json::GetFloat(json, "menuTonedImageBrightness");

    std::string failed;
    // Each failure adds its key to failed and yields kBadColor, so the list follows the order of
    // the calls below.
    auto colour = [&](const char* key) {
        auto c = MyUtils::HexToColor(Json::GetString(json, key));
        if (c) return *c;
        if (!failed.empty()) failed += ", ";
        failed += key;
        return kBadColor;
    };
    backgroundColor = colour("backgroundColor");
    menuBackColor = colour("menuBackColor");
    menuFrameColor = colour("menuFrameColor");
    menuStarsColor = colour("menuStarsColor");
    menuTextColor = colour("menuTextColor");
    windowBackColor = colour("windowBackColor");
    previewBackColor = colour("previewBackColor");
    previewFrameColor = colour("previewFrameColor");
    previewManualBackColor = colour("previewManualBackColor");
    previewManualFrameColor = colour("previewManualFrameColor");
    heroLeafsWinColor = colour("heroLeafsWinColor");
    heroLeafsLoseColor = colour("heroLeafsLoseColor");
    heroStrokeColor = colour("heroStrokeColor");
    // With a null error the failures go unreported; otherwise the string is always overwritten,
    // and left empty when every colour was read.
    if (error) *error = failed.empty() ? std::string() : "skin \"" + id + "\": bad or missing colours: " + failed;
}
