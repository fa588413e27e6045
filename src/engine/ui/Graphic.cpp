/*
 * Supplies what drawn widgets share: a hit test on their rectangle, and the conversion of that
 * rectangle, with its scale, rotation and tint, into a device sprite.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/SignatureHash.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

// The address keeps two graphics with equal counters apart.
std::uint64_t Graphic::ContentSignature() const {
    // A value this graphic never gave before: "changed".
    return SignatureHash().Add(static_cast<const void*>(this)).Add(++freshSignature_).value();
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

bool Graphic::Hit(const Vector3& world) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(world);
}

bool Graphic::DeviceRect(const UiDrawContext& ctx, platform::RenderDevice::Sprite& s) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    GameObject* go = gameObject();
    Vector3 scale = go->lossyScale();
    Rect r = rt->rect();
    float k = ctx.devicePerWorld();
    s.width = r.width * std::fabs(scale.x) * k;
    s.height = r.height * std::fabs(scale.y) * k;
    // Written as negations so that NaN sizes are rejected along with zero ones.
    if (!(s.width > 0.0f) || !(s.height > 0.0f)) return false;
    Vector3 pv = rt->pivot();
    s.flipX = scale.x < 0.0f;
    s.flipY = scale.y < 0.0f;
    s.pivotX = s.flipX ? 1.0f - pv.x : pv.x;
    // The device measures the pivot from the top: 0.25 from the bottom becomes 0.75, and a
    // vertical flip turns it back to 0.25.
    s.pivotY = s.flipY ? pv.y : 1.0f - pv.y;
    s.pivot = ctx.ToDevice(go->position());
    s.angle = -go->rotation();
    s.color = color.WithAlpha(color.a * ctx.alpha());
    // False also means fully transparent; the sprite is filled in by then, so the result must be
    // checked.
    return s.color.a > 0.0f;
}

void Graphic::LoadFields(const TemplateFields& f) {
    color = f.ColorValue("color", color);
    raycastTarget = f.Bool("raycastTarget", raycastTarget);
}

}  // namespace engine
