#pragma once
// PointerEventsFeed: hands each frame's pointer changes to the engine's event system, so
// buttons, scroll views and scene colliders hear presses: the device's fingers one by one on
// a touch device, otherwise the mouse (its left button) as the mouse pointer. Typed text and
// editing keys go along for the focused input field.
#include "engine/Vector3.h"
#include "engine/platform/InputState.h"

namespace engine {
class EventSystem;
}

class PointerEventsFeed {
public:
    void Feed(const engine::InputState& input, bool touchDevice, engine::EventSystem& events);

private:
    bool haveMouse_ = false;
    engine::Vector3 lastMouse_;
};
