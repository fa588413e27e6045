#pragma once
// Touch: one finger on the screen during one frame. Positions are screen pixels from the
// lower-left corner (z is 0). A touch made by hand (mouse emulation) sets only fingerId,
// position and phase.
#include "engine/Vector3.h"
#include "engine/platform/TouchPhase.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector3 position;
    Vector3 deltaPosition;  // movement during this frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
