#pragma once
// Collider: the shape by which the pointer picks a scene object (manual nodes, editor items).
// The event system asks every active collider seen by a camera whether a world point is in it.
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace engine {

class Collider : public Component {
public:
    Vector3 offset;   // centre in the object's local space

    virtual bool OverlapPoint(const Vector3& world) const = 0;
    // The world-space rectangle around the shape (x, y the lower-left corner).
    virtual Rect WorldBounds() const = 0;
    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
