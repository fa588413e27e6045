/*
 * Converts the local position a part has when first enabled into a radius and an angle, then
 * redraws it on that circle with each update.
 */
#include "runtime/BitPart.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"

TIBERON_COMPONENT(BitPart);

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void BitPart::LoadFields(const engine::TemplateFields& fields) {
    speed = fields.Float("speed", speed);
    hideOnKill = fields.Bool("hideOnKill", hideOnKill);
}

void BitPart::OnEnable() {
    // Measuring once lets a part that is enabled again carry on from its stored angle.
    if (measured_) return;
    measured_ = true;
    const engine::Vector3 p = gameObject()->localPosition();
    radius = std::sqrt(p.x * p.x + p.y * p.y);
    angle = std::atan2(p.y, p.x) / kDegToRad;
}

void BitPart::Update() {
    // A part measured at (0, 2) has radius 2 and angle 90; at 90 degrees per second it reaches 180
    // after one second, which is (-2, 0).
    angle += speed * engine::Time::unscaledDeltaTime();
    const float a = angle * kDegToRad;
    gameObject()->SetLocalPosition(engine::Vector3(radius * std::cos(a), radius * std::sin(a), 0.0f));
}
