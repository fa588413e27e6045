#pragma once
// ZoomGesture: two scene touches in one frame, as a pinch (zoomDelta) and a pan (panDelta).
#include <array>

#include "engine/Vector3.h"
#include "engine/platform/Touch.h"

class ZoomGesture {
public:
    std::array<engine::Touch, 2> touches;         // in scene-touch order
    std::array<engine::Vector3, 2> dragDeltas;    // each finger's movement since the last frame
    engine::Vector3 center;                       // midpoint of the fingers now
    engine::Vector3 panDelta;                     // how far that midpoint moved
    float zoomDelta = 0.0f;                       // finger distance now minus before; > 0 spreading
};
