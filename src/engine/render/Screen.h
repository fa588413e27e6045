#pragma once
// Screen: the size of the output in pixels and its safe area (the part not covered by notches
// and system bars), as cameras and canvases see it. Screen points count from the lower-left
// corner with y up. The scene renderer keeps one in step with its device; tests make their
// own. Screen::Current() is the most recently made live Screen, or a 1080 x 1920 default.
#include "engine/Rect.h"

namespace engine {

class Screen {
public:
    Screen(int width = 1080, int height = 1920);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    static Screen& Current();

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }
    // Sizes below one pixel are taken as one; a safe area outside the screen is clipped to it.
    void SetSize(int width, int height);
    // In screen pixels from the lower-left corner; the whole screen unless set.
    const Rect& safeArea() const { return safeArea_; }
    void SetSafeArea(const Rect& area);

private:
    int width_;
    int height_;
    Rect safeArea_;
    bool customSafeArea_ = false;
    Screen* previous_;
};

}  // namespace engine
