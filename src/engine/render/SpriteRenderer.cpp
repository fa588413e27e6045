/*
 * Turns an object's transform and sprite fields into device draws. Draw fills one Sprite record
 * that the three modes share, then sizes it from the picture (Simple) or from `size` (Sliced and
 * Tiled). Simple and Sliced end in a single device call, while Tiled copies the record for each
 * piece it draws. DrawSignature hashes the object's side of those inputs so that a change in them
 * can be noticed between frames.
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
    // A circle of this radius covers the rectangle at any angle, so rotation need not be known; 30
    // x 40 gives 25 plus one pixel of margin, 26.
    float r = 0.5f * std::sqrt(w * w + h * h) + 1.0f;
    return c.x + r < 0.0f || c.y + r < 0.0f || c.x - r > screen.width() || c.y - r > screen.height();
}

}  // namespace

void SpriteRenderer::Draw(const DrawContext& ctx) {
    // Written as a negated comparison so that a NaN alpha is turned away along with zero and
    // negative ones.
    if (sprite.empty() || !(color.a > 0.0f)) return;
    GameObject* go = gameObject();
    Vector3 scale = go->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    float ppu = ctx.pixelsPerUnit();
    Vector3 centre = ctx.ToDevice(go->position());
    float angle = DrawContext::ToDeviceAngle(go->rotation());
    // A negative scale mirrors the picture, so it cancels a set flip flag. The sizes below use the
    // absolute scale, leaving the mirroring to these two flags alone.
    bool fx = flipX != (scale.x < 0.0f), fy = flipY != (scale.y < 0.0f);
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);

    platform::RenderDevice::Sprite s;
    s.picture = sprite;
    s.pivot = centre;
    // The pivot is mirrored with the picture. Device y runs down, so the vertical fraction is
    // turned over when the picture is not flipped: pivot.y 0.25 becomes 0.75, and stays 0.25 when
    // flipped.
    s.pivotX = fx ? 1.0f - pivot.x : pivot.x;
    s.pivotY = fy ? pivot.y : 1.0f - pivot.y;
    s.angle = angle;
    s.flipX = fx;
    s.flipY = fy;
    s.color = color;

    if (drawMode == DrawMode::Simple) {
        Vector3 natural = ctx.device().PictureSize(sprite);
        // A picture 200 pixels wide at scale 1.5 and 50 device pixels per unit comes out 200 / 100
        // * 1.5 * 50 = 150 wide.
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
        // Borders take the smaller of the two scales, so an uneven scale does not stretch them
        // more one way than the other.
        ctx.device().DrawSliced(platform::RenderDevice::Sliced::Of(s, borderLeft, borderBottom, borderRight, borderTop,
                                                                   ppu * std::min(sx, sy) / kPixelsPerUnit));
        return;
    }
    // Tiled: whole tiles from the lower-left corner, the last row and column cut to fit.
    Vector3 natural = ctx.device().PictureSize(sprite);
    float tileW = natural.x / kPixelsPerUnit * sx * ppu, tileH = natural.y / kPixelsPerUnit * sy * ppu;
    // Also stops a picture of zero size before the divisions below.
    if (!(tileW > 0.5f) || !(tileH > 0.5f)) return;
    // The small subtraction absorbs rounding: a ratio of 3.00001 gives 3 tiles, not a fourth that
    // is a sliver.
    int cols = static_cast<int>(std::ceil(s.width / tileW - 1e-4f)), rows = static_cast<int>(std::ceil(s.height / tileH - 1e-4f));
    if (cols * rows > 4096) return;  // a mis-set size; never flood the frame
    float rad = angle * static_cast<float>(M_PI) / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    // Lower-left corner of the whole area relative to the pivot, in unrotated device pixels.
    float left = -s.pivotX * s.width, bottom = (1.0f - s.pivotY) * s.height;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // With an area 250 wide and tiles of 100, the third column is 50 wide and shows the
            // left half of the picture.
            float w = std::min(tileW, s.width - i * tileW), h = std::min(tileH, s.height - j * tileH);
            // The tile's centre relative to the pivot, before rotation; rows climb by subtracting
            // because device y runs down. The next step rotates this offset, so tiles turn
            // together about the shared pivot.
            float lx = left + i * tileW + w * 0.5f, ly = bottom - j * tileH - h * 0.5f;
            platform::RenderDevice::Sprite t = s;
            t.pivot = {centre.x + lx * cs - ly * sn, centre.y + lx * sn + ly * cs, centre.z};
            t.pivotX = 0.5f;
            t.pivotY = 0.5f;
            t.width = w;
            t.height = h;
            // The part of the picture: from its left, and from its bottom (device y runs down).
            t.source = {0.0f, 1.0f - h / tileH, w / tileW, h / tileH};
            t.flipX = t.flipY = false;
            if (Offscreen(t.pivot, w, h, ctx.screen())) continue;
            ctx.device().DrawSprite(t);
        }
}

// A field that changes what Draw produces has to be hashed here as well, or a cached picture would
// go on showing the old look.
std::uint64_t SpriteRenderer::DrawSignature() const {
    const GameObject* go = gameObject();
    SignatureHash h;
    h.Add(static_cast<const void*>(this)).Add(sprite).Add(color).Add(flipX).Add(flipY).Add(static_cast<int>(drawMode));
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
    if (mode == "Sliced") drawMode = DrawMode::Sliced;
    else if (mode == "Tiled") drawMode = DrawMode::Tiled;
    size = f.Vector("size", size);
    if (f.Has("border")) {
        Vector3 lb = f.Vector("border");
        const auto& b = f.json()["border"];
        borderLeft = lb.x;
        borderBottom = lb.y;
        borderRight = lb.z;
        // The vector carries three components, so the fourth border is read from the raw array;
        // without one, the top repeats the bottom.
        borderTop = b.is_array() && b.size() > 3 ? Json::AsFloat(b[3]) : borderBottom;
    }
    pivot = f.Vector("pivot", pivot);
}

}  // namespace engine
