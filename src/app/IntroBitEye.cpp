/*
 * Each frame turns the direction from the eye to the target into a pupil position, and leaves the
 * pupil alone while either object is missing.
 */
#include "app/IntroBitEye.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(IntroBitEye);

// Only the direction counts, not the distance. With radius 0.2 and maxY 0.1, a target straight
// above gives x = 0 and y = min(0.2, 0.1) = 0.1.
engine::Vector3 IntroBitEye::PupilPosition(const engine::Vector3& eye, const engine::Vector3& at, float radius, float maxY) {
    float theta = std::atan2(at.y - eye.y, at.x - eye.x);
    return {radius * std::cos(theta), std::min(radius * std::sin(theta), maxY), 0.0f};
}

void IntroBitEye::LoadFields(const engine::TemplateFields& f) {
    if (auto* o = f.Object("pupil")) pupil = o;
    if (auto* o = f.Object("target")) target = o;
    radius = f.Float("radius", radius);
    maxY = f.Float("maxY", maxY);
}

void IntroBitEye::Update() {
    if (!pupil || !target) return;
    pupil->SetLocalPosition(PupilPosition(gameObject()->position(), target->position(), radius, maxY));
}
