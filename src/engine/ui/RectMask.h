#pragma once
// RectMask: limits the drawing and the pointer hits of its object's descendants to its own
// rectangle (the viewport of a scroll view). Rotated masks clip to their screen bounding box.
#include "engine/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
