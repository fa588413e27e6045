/*
 * Builds a routine detail either from a JSON object of the level text or from another detail. The
 * owner passed in is only stored as a back pointer, and both constructors leave the message shown.
 */
#include "level/DetailInfo.h"

#include "level/LevelText.h"

DetailInfo::DetailInfo(RoutineInfo* routine, const engine::Json::Value& json) : routine(routine) {
    id = LevelText::ReadInt(json, "id");
    type = DetailTypeFromCode(LevelText::ReadText(json, "t"), DetailType::None);
    x = LevelText::ReadFloat(json, "x");
    y = LevelText::ReadFloat(json, "y");
    x2 = LevelText::ReadFloat(json, "x2");
    y2 = LevelText::ReadFloat(json, "y2");
    width = LevelText::ReadFloat(json, "w");
    height = LevelText::ReadFloat(json, "h");
    radius = LevelText::ReadFloat(json, "r");
    kind = LevelText::ReadText(json, "k");
    text = LevelText::ReadText(json, "txt");
    camDX = LevelText::ReadFloat(json, "cx");
    camDY = LevelText::ReadFloat(json, "cy");
    // The key read above as the height is read again as a flag, so "h":1 gives height 1 and a
    // shown hand, while "h":40 gives height 40 and no hand.
    showHand = LevelText::ReadInt(json, "h") == 1;
    showMessage = true;
}

DetailInfo::DetailInfo(RoutineInfo* routine, const DetailInfo& source, bool flipHorizontal)
    : routine(routine),
      id(source.id),
      type(source.type),
      x(source.x),
      y(source.y),
      x2(source.x2),
      y2(source.y2),
      width(source.width),
      height(source.height),
      radius(source.radius),
      kind(source.kind),
      text(source.text),
      camDX(source.camDX),
      camDY(source.camDY),
      showHand(false),
      showMessage(true) {
    // Mirrors about x = 0: a line from x 2 to 5 now runs from -2 to -5.
    if (flipHorizontal) {
        x = -x;
        x2 = -x2;
    }
}
