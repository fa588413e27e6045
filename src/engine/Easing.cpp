/*
 * Maps progress to an eased value with one polynomial per curve; both ends return early, so they
 * are exact.
 */
#include "engine/Easing.h"

namespace engine {

float Easing::Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            return -1.0f + (4.0f - 2.0f * t) * t;
        }
        // Overshoots before settling: t = 0.5 gives u = -0.5 and about 1.088, so callers must
        // accept values above 1.
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
    }
    return t;
}

}  // namespace engine
