#pragma once
// InputState: what the fingers, the mouse and the keys did in the current frame, the way game
// code reads it (touch phases, "went down this frame", "is held"). Whoever owns the frame loop
// calls BeginFrame once per frame and then feeds the frame's events (SdlInputTranslator does
// it from SDL events; tests feed them by hand, which makes this the scripted input source).
//
// Nothing is lost between frames: a press and its release that arrive in the same frame are
// seen as a press in this frame and a release in the next one (likewise a release and a new
// press), so every press is seen down for at least one frame.
//
// InputState::Current() is the most recently made live state, or an idle one when none is.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"
#include "engine/platform/KeyCode.h"
#include "engine/platform/Touch.h"

namespace engine {

class InputState {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

    InputState();
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    static InputState& Current();

    // Starts a frame: ended fingers go, the others become stationary, the edges of the last
    // frame clear, and events held back from the last frame are applied.
    void BeginFrame();

    // --- feeding (positions in screen pixels, lower-left origin) ---
    void FingerDown(int fingerId, const Vector3& position);
    void FingerMove(int fingerId, const Vector3& position);
    void FingerUp(int fingerId, const Vector3& position);
    void FingerCancel(int fingerId);
    void MouseMove(const Vector3& position);
    void MouseButton(int button, bool down);
    void MouseWheel(float delta) { wheel_ += delta; }
    void Key(KeyCode key, bool down);
    void Text(std::string_view utf8) { text_ += utf8; }

    // --- reading ---
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Vector3& mousePosition() const { return mouse_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // Text typed during this frame (UTF-8).
    const std::string& inputString() const { return text_; }
    float mouseScrollDelta() const { return wheel_; }

private:
    struct Switch {
        bool held = false;
        bool down = false;  // went down this frame
        bool up = false;    // went up this frame
    };
    enum class EventKind { FingerDown, FingerMove, FingerUp, FingerCancel, Button, Key };
    struct Event {
        EventKind kind;
        int id;  // finger, button or key
        Vector3 position;
        bool down;
    };

    struct Unlinked {};
    explicit InputState(Unlinked);
    static bool IsFingerEvent(EventKind kind);
    void Apply(const Event& e);
    bool ApplySwitch(Switch& s, bool down);  // false: held back to the next frame
    Touch* FindTouch(int fingerId);
    bool Deferred(EventKind kind, int id) const;

    std::vector<Touch> touches_;
    Vector3 mouse_;
    std::array<Switch, kMouseButtons> buttons_{};
    std::array<Switch, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::string text_;
    float wheel_ = 0.0f;
    std::vector<Event> deferred_;  // for the next frame
    InputState* previous_;
};

}  // namespace engine
