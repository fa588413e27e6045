/*
 * Draws a polyline by laying sprites along its segments in device pixels. Draw takes each pair of
 * neighbouring points through WorldPoint and the context's ToDevice, then either stretches one
 * sprite between them or steps copies along the line. DrawSignature hashes the same inputs, so a
 * cached picture is redrawn when the line changes.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SignatureHash.h"

namespace engine {

TIBERON_COMPONENT(LineRenderer);

Vector3 LineRenderer::WorldPoint(const Vector3& p) const {
    return useWorldSpace ? p : gameObject()->TransformPoint(p);
}

float LineRenderer::Length() const {
    float total = 0.0f;
    for (size_t i = 1; i < positions.size(); ++i) total += Vector3::Distance(WorldPoint(positions[i - 1]), WorldPoint(positions[i]));
    return total;
}

void LineRenderer::Draw(const DrawContext& ctx) {
    // The negated comparisons also turn away NaN, which a plain <= 0 test would let through.
    if (sprite.empty() || positions.size() < 2 || !(color.a > 0.0f) || !(width > 0.0f)) return;
    float ppu = ctx.pixelsPerUnit();
    platform::RenderDevice::Sprite s;
    s.picture = sprite;
    s.color = color;
    s.height = width * ppu;
    if (textureMode == TextureMode::Stretch) {
        for (size_t i = 1; i < positions.size(); ++i) {
            Vector3 a = ctx.ToDevice(WorldPoint(positions[i - 1])), b = ctx.ToDevice(WorldPoint(positions[i]));
            float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
            if (len < 0.01f) continue;
            s.pivot = a;
            s.pivotX = 0.0f;
            s.pivotY = 0.5f;
            s.width = len;
            // Both ends are already in device space with y down, so this angle is already
            // clockwise and needs no ToDeviceAngle.
            s.angle = std::atan2(dy, dx) * 180.0f / static_cast<float>(M_PI);
            ctx.device().DrawSprite(s);
        }
        return;
    }
    if (!(tileLength > 0.0f)) return;
    // Tile: copies at every tileLength along the whole line, carried across corners.
    float step = tileLength * ppu, carry = step * 0.5f;
    s.width = s.height;
    // Limit on copies for the whole line, so a tiny tileLength cannot keep the loop running for a
    // huge number of draws.
    int budget = 4096;
    for (size_t i = 1; i < positions.size() && budget > 0; ++i) {
        Vector3 a = ctx.ToDevice(WorldPoint(positions[i - 1])), b = ctx.ToDevice(WorldPoint(positions[i]));
        float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        if (len < 0.01f) continue;
        s.angle = std::atan2(dy, dx) * 180.0f / static_cast<float>(M_PI);
        float at = carry;
        for (; at <= len && budget > 0; at += step, --budget) {
            s.pivot = {a.x + dx * at / len, a.y + dy * at / len, a.z};
            ctx.device().DrawSprite(s);
        }
        // Distance into the next segment where the next copy falls. With a step of 20 pixels and a
        // first segment of 50, copies sit at 10, 30 and 50; the next would be at 70, so carry
        // becomes 20.
        carry = at - len;
    }
}

std::uint64_t LineRenderer::DrawSignature() const {
    SignatureHash h;
    h.Add(static_cast<const void*>(this)).Add(sprite).Add(width).Add(color).Add(static_cast<int>(textureMode)).Add(tileLength);
    // World points are hashed, so moving the object changes the signature even when positions does
    // not. A new field that affects Draw must be added here too, or the cached picture goes stale.
    for (const Vector3& p : positions) h.Add(WorldPoint(p));
    return h.Add(sortingLayerName).Add(sortingOrder).value();
}

void LineRenderer::LoadFields(const TemplateFields& f) {
    Renderer::LoadFields(f);
    sprite = f.String("sprite", sprite);
    useWorldSpace = f.Bool("useWorldSpace", useWorldSpace);
    width = f.Float("width", width);
    color = f.ColorValue("color", color);
    if (f.String("textureMode") == "Tile") textureMode = TextureMode::Tile;
    tileLength = f.Float("tileLength", tileLength);
    const auto& pts = Json::GetArray(f.json(), "positions");
    // An absent or empty list keeps the points already set.
    if (!pts.empty()) {
        positions.clear();
        for (const auto& p : pts) positions.push_back(TemplateFields::ReadVector(p));
    }
}

}  // namespace engine
