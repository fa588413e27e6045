#pragma once
// PictureInfo: finds picture files among the resources and reads their own size without
// decoding them (SVG width/height or viewBox, PNG header), so headless runs know sprite sizes.
#include <filesystem>
#include <string_view>

#include "engine/Vector3.h"

namespace engine::platform {

class PictureInfo {
public:
    // "Game/Skin1/Nodes/Node" -> the .svg or .png file under the resource root; empty when missing.
    static std::filesystem::path Find(std::string_view picture);
    // Width and height in pixels (z = 0); zero when the file is missing or unreadable.
    static Vector3 NaturalSize(const std::filesystem::path& file);
    // The same from text already in memory; `isSvg` chooses the parser.
    static Vector3 NaturalSizeOf(std::string_view bytes, bool isSvg);
};

}  // namespace engine::platform
