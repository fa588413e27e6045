#pragma once
// Rect: an axis-aligned rectangle of floats (x, y = its minimum corner, then width and height).
// Screen rectangles count y downwards from the top; world and canvas rectangles count it
// upwards. The type does not care; callers know which space they are in.
#include <algorithm>

#include "engine/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector3 center() const { return {x + width * 0.5f, y + height * 0.5f, 0.0f}; }
    constexpr Vector3 size() const { return {width, height, 0.0f}; }

    // Edges included on the minimum side, excluded on the maximum side.
    constexpr bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    constexpr bool Contains(const Vector3& p) const { return Contains(p.x, p.y); }
    constexpr bool Overlaps(const Rect& o) const {
        return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y;
    }
    // The common part of two rectangles; zero-sized when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
