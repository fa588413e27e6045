#pragma once
// BoxCollider: a rectangle of `size` local units centred on the offset, turning and scaling
// with its object.
#include "engine/ui/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f, 1.0f, 0.0f};

    bool OverlapPoint(const Vector3& world) const override;
    Rect WorldBounds() const override;
    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
