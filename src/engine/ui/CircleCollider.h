#pragma once
// CircleCollider: a circle of `radius` local units around the offset; the radius grows with
// the larger of the object's world x and y scales.
#include "engine/ui/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    bool OverlapPoint(const Vector3& world) const override;
    Rect WorldBounds() const override;
    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
