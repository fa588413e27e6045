#pragma once
// DragGesture: the single scene touch of a frame and how far it moved since the last frame.
#include "engine/Vector3.h"
#include "engine/platform/Touch.h"

class DragGesture {
public:
    engine::Touch touch;
    engine::Vector3 dragDelta;  // pixels, z 0
};
