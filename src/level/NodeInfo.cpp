/*
 * Reads a node from JSON, copies it, mirrored left to right on request, and writes it back as
 * text. Both constructors leave the links with an id and an end type but no target pointer, which
 * the owning routine has to fill in. Flip, rotation, kind and value are written only when they
 * differ from what a missing key reads as, so leaving them out loses nothing.
 */
#include "level/NodeInfo.h"

#include <utility>

#include "level/LevelText.h"

NodeInfo::NodeInfo(RoutineInfo* routine, const engine::Json::Value& json) : routine(routine) {
    id = LevelText::ReadInt(json, "id");
    type = NodeTypeFromCode(LevelText::ReadText(json, "t"), NodeType::None);
    x = LevelText::ReadFloat(json, "x");
    y = LevelText::ReadFloat(json, "y");
    for (const auto& link : LevelText::ReadArray(json, "nxt")) {
        PathEndType end = LevelText::ReadText(link, "e") == "a" ? PathEndType::Arrow : PathEndType::None;
        // A link without an id is kept with id 0, because dropping it would shift the positions of
        // the links after it.
        nextNodes.emplace_back(LevelText::ReadInt(link, "id"), end);
    }
    kind = LevelText::ReadText(json, "k");
    value = LevelText::ReadText(json, "v");
    flip = NodeFlipFromCode(LevelText::ReadText(json, "f"), NodeFlip::Default);
    rotation = LevelText::ReadFloat(json, "r");
    int s = LevelText::ReadInt(json, "s", 1);
    if (s > 1) skinId = s;
}

// Target pointers are not taken over, since they lead to nodes of the source's routine. The
// mirrored flag works as an exclusive or, so mirroring a mirrored copy turns it back to false.
NodeInfo::NodeInfo(RoutineInfo* routine, const NodeInfo& source, bool flipHorizontal)
    : routine(routine),
      id(source.id),
      type(source.type),
      x(source.x),
      y(source.y),
      kind(source.kind),
      value(source.value),
      flip(source.flip),
      rotation(0.0f),
      skinId(source.skinId),
      united(false),
      mirrored(source.mirrored != flipHorizontal) {
    nextNodes.reserve(source.nextNodes.size());
    for (const auto& link : source.nextNodes) nextNodes.push_back(link.GetCopy());
    if (!flipHorizontal) return;

    x = -x;
    if (type == NodeType::Condition || type == NodeType::ManualCondition) {
        if (value == "r")
            value = "l";
        else if (value == "l")
            value = "r";
        // Swapped together with the "l" and "r" of value, so the two stay in step; links from the
        // third on keep their places.
        if (nextNodes.size() >= 2) std::swap(nextNodes[0], nextNodes[1]);
    } else if (type == NodeType::Parallel) {
        if (nextNodes.size() >= 2) std::swap(nextNodes[0], nextNodes[1]);
    }
    switch (flip) {
        case NodeFlip::FlipHorizontal: flip = NodeFlip::Default; break;
        case NodeFlip::TurnLeft: flip = NodeFlip::TurnRight; break;
        case NodeFlip::TurnRight: flip = NodeFlip::TurnLeft; break;
        case NodeFlip::Default:
            // A loop with the default flip has to become FlipHorizontal, and the first case takes
            // it back to Default on a second mirroring. Other types keep Default.
            if (type == NodeType::Loop || type == NodeType::ManualLoop) flip = NodeFlip::FlipHorizontal;
            break;
        // Turn180 and FlipVertical stay as they are.
        default: break;
    }
}

void NodeInfo::AppendJSON(std::string& out) const {
    out += "{\"id\":";
    LevelText::AppendInt(out, id);
    out += ",\"t\":\"";
    // Appended without escaping, as the type codes are plain letters from kNodeTypeTable.
    out += ToCode(type);
    out += "\",\"x\":";
    LevelText::AppendFloat(out, x);
    out += ",\"y\":";
    LevelText::AppendFloat(out, y);
    out += ",\"nxt\":[";
    for (size_t i = 0; i < nextNodes.size(); ++i) {
        out += "{\"id\":";
        LevelText::AppendInt(out, nextNodes[i].id);
        if (nextNodes[i].pathEndType == PathEndType::Arrow) out += ",\"e\":\"a\"";
        out += '}';
        if (i + 1 < nextNodes.size()) out += ',';
    }
    out += ']';
    if (flip != NodeFlip::Default) {
        out += ",\"f\":";
        LevelText::AppendQuoted(out, ToCode(flip));
    }
    if (rotation != 0.0f) {
        out += ",\"r\":";
        LevelText::AppendFloat(out, rotation);
    }
    if (!kind.empty()) {
        out += ",\"k\":";
        LevelText::AppendQuoted(out, kind);
    }
    if (!value.empty()) {
        out += ",\"v\":";
        LevelText::AppendQuoted(out, value);
    }
    out += '}';
}

std::string NodeInfo::GetJSON() const {
    std::string out;
    AppendJSON(out);
    return out;
}
