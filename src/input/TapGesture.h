#pragma once
// TapGesture: a press that ended close to where it began.
#include "engine/Vector3.h"
#include "engine/platform/Touch.h"

class TapGesture {
public:
    engine::Touch touch;      // as it was in the frame it began
    engine::Vector3 downPos;  // where it began (z 0)
};
