/*
 * Lays a text block out in device pixels and places it by its anchor. Draw converts the world
 * sizes with the object's scale and the context's pixels per unit, has the device measure the
 * text, and only then positions the box. DrawSignature hashes the fields and transform Draw reads,
 * and LoadFields keeps the present value of a field the template leaves out.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SignatureHash.h"

namespace engine {

TIBERON_COMPONENT(TextMesh);

void TextMesh::Draw(const DrawContext& ctx) {
    if (text.empty() || !(color.a > 0.0f)) return;
    GameObject* go = gameObject();
    Vector3 scale = go->lossyScale();
    float ppu = ctx.pixelsPerUnit();
    platform::RenderDevice::Text t;
    t.text = text;
    t.font = font;
    t.pixelSize = characterSize * std::fabs(scale.y) * ppu;
    // Text under one pixel or over 2048 is skipped, as is a NaN size, which fails the first
    // comparison.
    if (!(t.pixelSize >= 1.0f) || t.pixelSize > 2048.0f) return;
    t.color = color;
    t.align = alignment == Alignment::Left ? platform::TextAlign::Left
              : alignment == Alignment::Right ? platform::TextAlign::Right : platform::TextAlign::Center;
    t.wrap = wrapWidth > 0.0f;
    t.box.width = t.wrap ? wrapWidth * std::fabs(scale.x) * ppu : 0.0f;
    // Measuring needs the font, size and wrap width already set; its result gives the height, and
    // the width too when nothing wraps.
    Vector3 size = ctx.device().MeasureText(t);
    if (!t.wrap) t.box.width = size.x;
    t.box.height = size.y;
    float fx = AnchorFractionX(anchor), fy = AnchorFractionY(anchor);
    Vector3 p = ctx.ToDevice(go->position());
    // An UpperCenter block 200 wide has fx 0.5 and fy 0, so its box starts 100 pixels left of the
    // point and hangs below it.
    t.box.x = p.x - fx * t.box.width;
    t.box.y = p.y - fy * t.box.height;
    t.angle = DrawContext::ToDeviceAngle(go->rotation());
    ctx.device().DrawText(t);
}

std::uint64_t TextMesh::DrawSignature() const {
    const GameObject* go = gameObject();
    SignatureHash h;
    h.Add(static_cast<const void*>(this)).Add(text).Add(font).Add(characterSize).Add(color).Add(static_cast<int>(anchor));
    h.Add(static_cast<int>(alignment)).Add(wrapWidth).Add(go->position()).Add(go->rotation()).Add(go->lossyScale());
    return h.Add(sortingLayerName).Add(sortingOrder).value();
}

void TextMesh::LoadFields(const TemplateFields& f) {
    Renderer::LoadFields(f);
    text = f.String("text", text);
    font = f.String("font", font);
    characterSize = f.Float("characterSize", characterSize);
    color = f.ColorValue("color", color);
    anchor = ParseTextAnchor(f.String("anchor"), anchor);
    std::string al = f.String("alignment");
    if (al == "Left") alignment = Alignment::Left;
    else if (al == "Right") alignment = Alignment::Right;
    else if (al == "Center") alignment = Alignment::Center;
    wrapWidth = f.Float("wrapWidth", wrapWidth);
}

}  // namespace engine
