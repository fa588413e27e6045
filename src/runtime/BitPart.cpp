/*
 * Moves a part round its parent's origin by turning a stored cosine and sine a little each frame.
 * OnEnable takes the circle from the part's starting place, and Update then carries it on.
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
    // Measured once only, so a part switched off and on again goes on from where it was. A start
    // at (0, 2) gives radius 2 and angle 90.
    if (measured_) return;
    measured_ = true;
    const engine::Vector3 p = gameObject()->localPosition();
    radius = std::sqrt(p.x * p.x + p.y * p.y);
    angle = std::atan2(p.y, p.x) / kDegToRad;
    cos_ = std::cos(angle * kDegToRad);
    sin_ = std::sin(angle * kDegToRad);
}

void BitPart::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (dt != stepFor_) {
        stepFor_ = dt;
        stepCos_ = std::cos(speed * dt * kDegToRad);
        stepSin_ = std::sin(speed * dt * kDegToRad);
    }
    angle += speed * dt;
    // The angle-sum formulas: at 90 degrees per second a 0.5 s frame turns the pair by 45 degrees.
    const float c = cos_ * stepCos_ - sin_ * stepSin_;
    const float s = sin_ * stepCos_ + cos_ * stepSin_;
    // One Newton step back onto the unit circle keeps rounding from growing the radius.
    const float k = 1.5f - 0.5f * (c * c + s * s);
    // If the squared length has drifted to 1.02, k is 0.99 and the length goes from about 1.01 to
    // 0.9999.
    cos_ = c * k;
    sin_ = s * k;
    gameObject()->SetLocalPosition(engine::Vector3(radius * cos_, radius * sin_, 0.0f));
}
