#pragma once
// Easing: the standard curves every animation uses, as functions of progress 0..1.

namespace engine {

enum class Ease { Linear, OutCubic, InCubic, OutQuad, InQuad, InOutQuad, OutBack };

class Easing {
public:
    // Value of the curve at t (t clamped to 0..1); 0 at 0 and 1 at 1 for every curve.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
