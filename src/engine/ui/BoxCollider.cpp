/*
 * Hit-tests and bounds a rectangle that is kept in its object's local space: a tested point is
 * brought into that space, while the bounds take the corners out to the world.
 */
#include "engine/ui/BoxCollider.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

namespace engine {

TIBERON_COMPONENT(BoxCollider);

bool BoxCollider::OverlapPoint(const Vector3& world) const {
    GameObject* go = gameObject();
    if (!go) return false;
    Vector3 s = go->lossyScale();
    // A box flattened to no width or height cannot be hit, and its scale has no inverse to apply
    // below.
    if (s.x == 0.0f || s.y == 0.0f) return false;
    Vector3 local = go->InverseTransformPoint(world) - offset;
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

Rect BoxCollider::WorldBounds() const {
    GameObject* go = gameObject();
    if (!go) return {};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the side in x and bit 1 the side in y, so i = 2 is left and upper for a
        // positive size. The first corner seeds all four limits.
        const Vector3 local = offset + Vector3((i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y, 0.0f);
        const Vector3 w = go->TransformPoint(local);
        if (i == 0 || w.x < x0) x0 = w.x;
        if (i == 0 || w.y < y0) y0 = w.y;
        if (i == 0 || w.x > x1) x1 = w.x;
        if (i == 0 || w.y > y1) y1 = w.y;
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void BoxCollider::LoadFields(const TemplateFields& f) {
    Collider::LoadFields(f);
    size = f.Vector("size", size);
}

}  // namespace engine
