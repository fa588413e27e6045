/*
 * Turns a sprite's fields and its object's transform into a single device draw call, and hashes
 * the same inputs so that a cached picture can tell when they change. Draw gives up early when
 * nothing could show, fills in the parts common to all modes, then sizes the sprite for its mode.
 * DrawSignature has to take in whatever Draw reads from the component or its object; a field used
 * in one and left out of the other would let a stale picture stay up.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SignatureHash.h"

namespace engine {

TIBERON_COMPONENT(SpriteRenderer);

namespace {

// True when a rectangle of this half-diagonal around `c` misses the screen entirely.
bool Offscreen(const Vector3& c, float w, float h, const Screen& screen) {
    float r = 0.5f * std::sqrt(w * w + h * h) + 1.0f;
    return c.x + r < 0.0f || c.y + r < 0.0f || c.x - r > screen.width() || c.y - r > screen.height();
}

}  // namespace

void SpriteRenderer::Draw(const DrawContext& ctx) {
    const Color tint = Material::Tint(color, material.get());
    // The alpha test is negated so that a NaN alpha ends here too.
    if (sprite.empty() || !(tint.a > 0.0f)) return;
    GameObject* go = gameObject();
    Vector3 scale = go->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    float ppu = ctx.pixelsPerUnit();
    Vector3 centre = ctx.ToDevice(go->position());
    float angle = DrawContext::ToDeviceAngle(go->rotation());
    // A negative scale mirrors the picture just as a flip does, so the two cancel out: flipX with
    // a scale.x of -2 draws unmirrored at twice the width. The sizes below therefore use the
    // absolute scale.
    bool fx = flipX != (scale.x < 0.0f), fy = flipY != (scale.y < 0.0f);
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);

    platform::RenderDevice::Sprite s;
    s.picture = sprite;
    s.pivot = centre;
    // The pivot has to move with the mirrored picture: 0.25 across becomes 0.75 when flipped.
    // Vertically it is the unflipped case that is turned over, because the field counts from the
    // lower edge: 0.25 up is 0.75 down.
    s.pivotX = fx ? 1.0f - pivot.x : pivot.x;
    s.pivotY = fy ? pivot.y : 1.0f - pivot.y;
    s.angle = angle;
    s.flipX = fx;
    s.flipY = fy;
    s.color = tint;

    if (drawMode == DrawMode::Simple) {
        Vector3 natural = ctx.device().PictureSize(sprite);
        // A picture 200 pixels wide is 2 world units; at scale 1.5 and 50 device pixels per unit
        // it comes out 150 wide.
        s.width = natural.x / kPixelsPerUnit * sx * ppu;
        s.height = natural.y / kPixelsPerUnit * sy * ppu;
        if (Offscreen(centre, s.width, s.height, ctx.screen())) return;
        ctx.device().DrawSprite(s);
        return;
    }
    s.width = size.x * sx * ppu;
    s.height = size.y * sy * ppu;
    if (Offscreen(centre, s.width, s.height, ctx.screen())) return;
    if (drawMode == DrawMode::Sliced) {
        // One factor serves all four borders, from the smaller scale, so uneven scaling does not
        // distort the corners: scales 2 and 3 at 50 pixels per unit give 50 * 2 / 100 = 1.
        ctx.device().DrawSliced(platform::RenderDevice::Sliced::Of(s, borderLeft, borderBottom, borderRight, borderTop,
                                                                   ppu * std::min(sx, sy) / kPixelsPerUnit));
        return;
    }
    // Tiled: whole tiles from the lower-left corner, the last row and column cut to fit.
    Vector3 natural = ctx.device().PictureSize(sprite);
    s.flipX = s.flipY = false;
    ctx.device().DrawTiled(s, natural.x / kPixelsPerUnit * sx * ppu, natural.y / kPixelsPerUnit * sy * ppu);
}

std::uint64_t SpriteRenderer::DrawSignature() const {
    const GameObject* go = gameObject();
    SignatureHash h;
    // The component's address keeps two renderers with equal fields apart. The tint is hashed
    // after mixing, so a change to the shared material counts although no field here changed.
    h.Add(static_cast<const void*>(this)).Add(sprite).Add(Material::Tint(color, material.get())).Add(flipX).Add(flipY).Add(static_cast<int>(drawMode));
    h.Add(size).Add(pivot).Add(borderLeft).Add(borderBottom).Add(borderRight).Add(borderTop);
    h.Add(go->position()).Add(go->rotation()).Add(go->lossyScale()).Add(sortingLayerName).Add(sortingOrder);
    return h.value();
}

void SpriteRenderer::LoadFields(const TemplateFields& f) {
    Renderer::LoadFields(f);
    f.StringInto("sprite", sprite);
    color = f.ColorValue("color", color);
    flipX = f.Bool("flipX", flipX);
    flipY = f.Bool("flipY", flipY);
    std::string mode = f.String("drawMode");
    // Any other name leaves the mode as it was.
    if (mode == "Sliced") drawMode = DrawMode::Sliced;
    else if (mode == "Tiled") drawMode = DrawMode::Tiled;
    size = f.Vector("size", size);
    if (f.Has("border")) {
        Vector3 lb = f.Vector("border");
        const auto& b = f.json()["border"];
        borderLeft = lb.x;
        borderBottom = lb.y;
        borderRight = lb.z;
        // A vector carries only three numbers, so the fourth is read from the raw array. Without
        // one the top border copies the bottom: [4, 6, 4] gives a top of 6.
        borderTop = b.is_array() && b.size() > 3 ? Json::AsFloat(b[3]) : borderBottom;
    }
    pivot = f.Vector("pivot", pivot);
}

}  // namespace engine
