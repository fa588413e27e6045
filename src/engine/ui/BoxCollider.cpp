/*
 * Tests a world point against the box in the object's own space, where rotation and scale drop
 * out.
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
    // A flattened object has no inverse to map the point through.
    if (s.x == 0.0f || s.y == 0.0f) return false;
    Vector3 local = go->InverseTransformPoint(world) - offset;
    // Edges count as inside: size.x 2 accepts -1 to 1.
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

void BoxCollider::LoadFields(const TemplateFields& f) {
    Collider::LoadFields(f);
    size = f.Vector("size", size);
}

}  // namespace engine
