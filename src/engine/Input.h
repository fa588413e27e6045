#pragma once
// Input: what keys, mouse and fingers did, as of the current frame. The platform's event pump
// fills it between frames (BeginFrame, then one call per event); components read it during the
// frame. "Down" and "Up" answers are true only in the frame the change happened.
// Input::Current() is the most recently made live Input, or an idle one that reports nothing,
// so headless runs and tests see "nothing pressed" unless they press keys themselves.
// Positions are screen pixels from the lower-left corner, y up.
#include <array>
#include <string>
#include <vector>

#include "engine/KeyCode.h"
#include "engine/Vector3.h"

namespace engine {

class Input {
public:
    enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
    struct Touch {
        long long fingerId = 0;
        Vector3 position;
        Vector3 deltaPosition;  // movement since the previous frame
        TouchPhase phase = TouchPhase::Began;
    };
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Current();

    // --- reading, during a frame ---
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    const Vector3& mousePosition() const { return mousePosition_; }
    // Wheel steps of this frame, positive away from the player.
    float mouseScrollDelta() const { return scroll_; }
    // Fingers on the screen this frame, in the order they touched; one that lifted shows once
    // more with phase Ended.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Text typed this frame (UTF-8).
    const std::string& inputString() const { return text_; }

    // --- feeding, between frames ---
    // Starts a new frame: forgets this frame's downs, ups, text and wheel, drops lifted
    // fingers and marks the others stationary until they move.
    void BeginFrame();
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void MoveMouse(const Vector3& position);
    void PressMouse(int button, const Vector3& position);
    void ReleaseMouse(int button, const Vector3& position);
    void Scroll(float steps);
    void TouchDown(long long fingerId, const Vector3& position);
    void TouchMove(long long fingerId, const Vector3& position);
    void TouchUp(long long fingerId, const Vector3& position, bool canceled = false);
    void AddText(const std::string& utf8);
    // Lets go of everything (the window lost focus).
    void ReleaseAll();

private:
    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    static int Index(KeyCode key);
    Touch* FindTouch(long long fingerId);

    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> up_{};
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    Vector3 mousePosition_;
    float scroll_ = 0.0f;
    std::vector<Touch> touches_;
    std::string text_;
    Input* previous_ = nullptr;
};

}  // namespace engine
