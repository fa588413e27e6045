#pragma once
// TextAnchor: the nine points of a box a text is anchored or aligned to, as template fields
// name them ("UpperLeft" ... "LowerRight"). Shared by scene texts and text widgets.
#include <array>
#include <string_view>

#include "engine/platform/RenderDevice.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The anchor of that name, or `def` for any other text.
inline TextAnchor ParseTextAnchor(std::string_view name, TextAnchor def) {
    static constexpr std::array<std::string_view, 9> names = {"UpperLeft",   "UpperCenter", "UpperRight",
                                                              "MiddleLeft",  "MiddleCenter", "MiddleRight",
                                                              "LowerLeft",   "LowerCenter", "LowerRight"};
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<TextAnchor>(i);
    return def;
}

// Fractions of the box from its top-left corner (0, 0.5 or 1 each way).
inline float AnchorFractionX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorFractionY(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

inline platform::TextAlign HorizontalAlign(TextAnchor a) {
    int h = static_cast<int>(a) % 3;
    return h == 0 ? platform::TextAlign::Left : h == 1 ? platform::TextAlign::Center : platform::TextAlign::Right;
}
inline platform::TextVAlign VerticalAlign(TextAnchor a) {
    int v = static_cast<int>(a) / 3;
    return v == 0 ? platform::TextVAlign::Top : v == 1 ? platform::TextVAlign::Middle : platform::TextVAlign::Bottom;
}

}  // namespace engine
