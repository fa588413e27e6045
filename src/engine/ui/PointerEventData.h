#pragma once
// PointerEventData: one pointer (finger or mouse) as the event system hands it to handlers.
// Positions are screen pixels from the lower-left corner.
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector3 position;
    Vector3 delta;             // movement since the previous event of this pointer
    Vector3 pressPosition;
    Vector3 worldPosition;     // the hit point, in the hit object's world (canvas or scene)
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerPress;   // object that took the press
    Ref<GameObject> pointerDrag;    // object that takes the drag
    Ref<GameObject> pointerEnter;   // object under the pointer
};

}  // namespace engine
