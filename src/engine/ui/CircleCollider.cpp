/*
 * Tests a point against a circle and gives the square around it, both in world space from the same
 * scaled radius and transformed centre; z plays no part.
 */
#include "engine/ui/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

namespace engine {

TIBERON_COMPONENT(CircleCollider);

bool CircleCollider::OverlapPoint(const Vector3& world) const {
    GameObject* go = gameObject();
    if (!go) return false;
    Vector3 s = go->lossyScale();
    // Uneven scales keep the shape round: radius 0.5 at scales 2 and -3 becomes 1.5, a mirrored
    // axis counting by its size.
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Vector3 c = go->TransformPoint(offset);
    float dx = world.x - c.x, dy = world.y - c.y;
    return dx * dx + dy * dy <= r * r;
}

Rect CircleCollider::WorldBounds() const {
    GameObject* go = gameObject();
    if (!go) return {};
    Vector3 s = go->lossyScale();
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Vector3 c = go->TransformPoint(offset);
    return Rect::MinMax(c.x - r, c.y - r, c.x + r, c.y + r);
}

void CircleCollider::LoadFields(const TemplateFields& f) {
    Collider::LoadFields(f);
    radius = f.Float("radius", radius);
}

}  // namespace engine
