/*
 * Keeps the output size and safe area, and links screens through previous_ so that Current() can
 * fall back when the newest one goes.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
Screen* current = nullptr;
}

Screen::Screen(int width, int height) : width_(1), height_(1), previous_(current) {
    SetSize(width, height);
    current = this;
}

Screen::~Screen() {
    if (current == this) current = previous_;
}

Screen& Screen::Current() {
    if (current) return *current;
    static Screen fallback(1080, 1920);
    return fallback;
}

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // A custom area is cut to the new bounds: y 100 to 1800 becomes 100 to 1000 on a screen 1000
    // high.
    if (!customSafeArea_)
        safeArea_ = Rect(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_));
    else
        SetSafeArea(safeArea_);
}

void Screen::SetSafeArea(const Rect& area) {
    customSafeArea_ = true;
    safeArea_ = Rect::Intersect(area, Rect(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)));
}

}  // namespace engine
