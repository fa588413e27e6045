/*
 * Finds where two segments cross by solving for each one's fraction along its length, after a
 * cheap test that their bounding boxes overlap.
 */
#include "runtime/Geom.h"

#include <algorithm>

using engine::Vector3;

namespace {
bool Overlap(float a1, float a2, float b1, float b2) {
    return std::max(std::min(a1, a2), std::min(b1, b2)) <= std::min(std::max(a1, a2), std::max(b1, b2));
}
// Tests 0 <= v / den <= 1 without dividing, for either sign of den.
bool Between(float v, float den) { return den > 0.0f ? (v >= 0.0f && v <= den) : (v <= 0.0f && v >= den); }
}  // namespace

bool Geom::GetIntersection(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4, Vector3& point) {
    point = Vector3::Zero();
    if (!Overlap(p1.x, p2.x, p3.x, p4.x) || !Overlap(p1.y, p2.y, p3.y, p4.y)) return false;
    const Vector3 a = p2 - p1;
    const Vector3 b = p3 - p4;
    const Vector3 c = p1 - p3;
    const float den = a.y * b.x - a.x * b.y;
    if (den == 0.0f) return false;
    const float na = c.x * b.y - c.y * b.x;
    if (!Between(na, den)) return false;
    const float nb = a.x * c.y - a.y * c.x;
    if (!Between(nb, den)) return false;
    // For (0,0)-(2,2) and (0,2)-(2,0), den is -8 and na is -4, so the point lies halfway, at
    // (1,1).
    point = Vector3(p1.x + a.x * na / den, p1.y + a.y * na / den, 0.0f);
    return true;
}
