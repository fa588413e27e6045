/*
 * Mirrors the chosen parts of a target's transform onto its own object each frame, and does
 * nothing while there is no target.
 */
#include "camera/TransformRepeater.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(TransformRepeater);

void TransformRepeater::LateUpdate() {
    engine::GameObject* t = target.get();
    if (!t) return;
    engine::GameObject* me = gameObject();
    if (repeatPosition) me->SetPosition(t->position());
    if (repeatEulerAngles) me->SetRotation(t->rotation());
    // The scale copied is the local one, so under parents of different scale the two objects still
    // differ in world size.
    if (repeatLocalScale) me->SetLocalScale(t->localScale());
}

void TransformRepeater::LoadFields(const engine::TemplateFields& f) {
    if (auto* o = f.Object("target")) target = o;
    repeatPosition = f.Bool("repeatPosition", repeatPosition);
    repeatEulerAngles = f.Bool("repeatEulerAngles", repeatEulerAngles);
    repeatLocalScale = f.Bool("repeatLocalScale", repeatLocalScale);
}
