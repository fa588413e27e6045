/*
 * Translates one frame of input into event system calls: pointer changes first, then typed text,
 * then editing keys. Either the touches or the mouse are read, as touchDevice says. The last mouse
 * position is kept between calls so that a resting mouse sends no moves.
 */
#include "input/PointerEventsFeed.h"

#include "engine/ui/EventSystem.h"

void PointerEventsFeed::Feed(const engine::InputState& input, bool touchDevice, engine::EventSystem& events) {
    using engine::TouchPhase;
    if (touchDevice) {
        for (const auto& t : input.touches()) {
            switch (t.phase) {
                case TouchPhase::Began: events.PointerDown(t.fingerId, t.position); break;
                case TouchPhase::Moved: events.PointerMove(t.fingerId, t.position); break;
                case TouchPhase::Ended: events.PointerUp(t.fingerId, t.position); break;
                case TouchPhase::Canceled: events.PointerCancel(t.fingerId); break;
                case TouchPhase::Stationary: break;
            }
        }
    } else {
        const engine::Vector3 mouse = input.mousePosition();
        constexpr int kMouse = engine::EventSystem::kMousePointer;
        // The first call has no earlier position to compare with, so it sends a move regardless.
        // The move goes before the press, which then finds the pointer in place.
        if (!haveMouse_ || mouse != lastMouse_) events.PointerMove(kMouse, mouse);  // hover, drags
        haveMouse_ = true;
        lastMouse_ = mouse;
        // Down goes before up, so a click that begins and ends within one frame arrives in order.
        if (input.GetMouseButtonDown(0)) events.PointerDown(kMouse, mouse);
        if (input.GetMouseButtonUp(0)) events.PointerUp(kMouse, mouse);
    }
    if (!input.inputString().empty()) events.TextInput(input.inputString());
    using engine::KeyCode;
    if (input.GetKeyDown(KeyCode::Backspace)) events.KeyDown(engine::InputField::Key::Backspace);
    if (input.GetKeyDown(KeyCode::Return)) events.KeyDown(engine::InputField::Key::Enter);
    if (input.GetKeyDown(KeyCode::Escape)) events.KeyDown(engine::InputField::Key::Escape);
}
