/*
 * Turns the widget's fields into a device text and draws it. Prepare does the shared work of
 * placing the box, scaling the font to device pixels and shrinking it for bestFit. FitPixelSize
 * reports that size, while DrawGraphic may replace it with the one from a surrounding
 * BestFitGroup.
 */
#include "engine/ui/Text.h"

#include "engine/render/SignatureHash.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/ui/BestFitGroup.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

TIBERON_COMPONENT(Text);

bool Text::Prepare(const UiDrawContext& ctx, platform::RenderDevice::Text& t) const {
    if (text.empty()) return false;
    platform::RenderDevice::Sprite r;
    if (!DeviceRect(ctx, r)) return false;
    t.text = text;
    t.font = font;
    float k = ctx.devicePerWorld() * std::fabs(gameObject()->lossyScale().y);
    t.pixelSize = fontSize * k;
    // Written as a negated comparison so that a NaN size is refused too.
    if (!(t.pixelSize >= 1.0f) || t.pixelSize > 2048.0f) return false;
    t.box = {r.pivot.x - r.pivotX * r.width, r.pivot.y - r.pivotY * r.height, r.width, r.height};
    t.align = HorizontalAlign(alignment);
    t.valign = VerticalAlign(alignment);
    t.wrap = wrap;
    t.angle = r.angle;
    t.color = r.color;
    if (bestFit) {
        // Shrink in steps of about a tenth until the text fits its box.
        float smallest = std::max(1.0f, minSize * k);
        // Rounding down makes each step at least one pixel smaller: 48, 43, 38, 34. Text that
        // still does not fit at the smallest size is drawn anyway, and a size already at or below
        // it is left alone.
        for (int i = 0; i < 24 && t.pixelSize > smallest; ++i) {
            Vector3 size = ctx.device().MeasureText(t);
            if (size.x <= t.box.width + 0.5f && size.y <= t.box.height + 0.5f) break;
            t.pixelSize = std::max(smallest, std::floor(t.pixelSize * 0.9f));
        }
    }
    return true;
}

float Text::FitPixelSize(const UiDrawContext& ctx) const {
    platform::RenderDevice::Text t;
    return Prepare(ctx, t) ? t.pixelSize : 0.0f;
}

void Text::DrawGraphic(const UiDrawContext& ctx) {
    platform::RenderDevice::Text t;
    if (!Prepare(ctx, t)) return;
    // The group is asked here and not in Prepare, so FitPixelSize keeps giving the text's own fit.
    if (bestFit)
        if (const auto* group = gameObject()->GetComponentInParent<BestFitGroup>()) t.pixelSize = group->PixelSizeFor(*this, ctx);
    ctx.device().DrawText(t);
}

std::uint64_t Text::ContentSignature() const {
    SignatureHash h;
    h.Add(static_cast<const void*>(this)).Add(text).Add(font).Add(fontSize).Add(color).Add(static_cast<int>(alignment));
    h.Add(wrap).Add(bestFit).Add(minSize);
    return h.value();
}

void Text::LoadFields(const TemplateFields& f) {
    // Set before the base class loads, so that its loading has the last word.
    raycastTarget = false;
    Graphic::LoadFields(f);
    text = f.String("text", text);
    font = f.String("font", font);
    fontSize = f.Float("fontSize", fontSize);
    alignment = ParseTextAnchor(f.String("alignment"), alignment);
    wrap = f.Bool("wrap", wrap);
    bestFit = f.Bool("bestFit", bestFit);
    minSize = f.Float("minSize", minSize);
}

}  // namespace engine
