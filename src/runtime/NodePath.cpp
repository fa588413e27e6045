/*
 * Lays the line out along its object's own x axis, then rotates the object towards the target, so
 * image and arrow need only x offsets. The caller sets toPos, showArrow and both distances before
 * calling Arrange.
 */
#include "runtime/NodePath.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

using engine::Vector3;

TIBERON_COMPONENT(NodePath);

void NodePath::LoadFields(const engine::TemplateFields& fields) {
    image = fields.Object("image");
    arrow = fields.Object("arrow");
}

void NodePath::Awake() {
    if (engine::GameObject* i = image.get()) initImageScale = i->localScale();
}

void NodePath::Arrange() {
    engine::GameObject* self = gameObject();
    self->SetLocalPosition(Vector3::Zero());
    const float d = toPos.magnitude();
    // With d 3 and both distances 0.5, length is 2; an arrow shortens the image to 1.8 and is
    // placed at x 2.5.
    const float length = d - outDistance - inDistance;
    const float a = showArrow ? kArrowLength : 0.0f;
    if (engine::GameObject* i = image.get()) {
        i->SetLocalPosition(Vector3(outDistance, 0.0f, 0.0f));
        i->SetLocalScale(Vector3((length - a) * initImageScale.x, initImageScale.y, initImageScale.z));
    }
    if (engine::GameObject* h = arrow.get()) {
        h->SetActive(showArrow);
        h->SetLocalPosition(Vector3(length + outDistance, 0.0f, 0.0f));
    }
    const float theta = std::atan2(toPos.y, toPos.x);
    // Converts radians to the degrees the rotation takes.
    self->SetLocalRotation(theta * 57.29578f);
    // Read after the rotation, which moves the image's world position.
    worldFromPos = image ? image->position() : self->TransformPoint(Vector3(outDistance, 0.0f, 0.0f));
    worldToPos = worldFromPos + Vector3(length * std::cos(theta), length * std::sin(theta), 0.0f);
}
