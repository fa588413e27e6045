/*
 * Draws a picture, or a plain colour, over the widget's device rectangle. DrawGraphic gets that
 * rectangle from DeviceRect as a device sprite, then adapts its pivot, size and source part to the
 * image's type. LoadFields fills the fields this depends on, and ContentSignature hashes them.
 */
#include "engine/ui/Image.h"

#include "engine/render/SignatureHash.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

TIBERON_COMPONENT(Image);

void Image::DrawGraphic(const UiDrawContext& ctx) {
    platform::RenderDevice::Sprite s;
    if (!DeviceRect(ctx, s)) return;
    auto& device = ctx.device();
    if (sprite.empty()) {
        // A plain coloured rectangle (unrotated, as backdrops and dimmers are).
        device.FillRect(Rect(s.pivot.x - s.pivotX * s.width, s.pivot.y - s.pivotY * s.height, s.width, s.height), s.color);
        return;
    }
    s.picture = sprite;
    if (type == Type::Sliced) {
        float mult = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
        Vector3 scale = gameObject()->lossyScale();
        // Device pixels per picture pixel of border. The smaller axis scale serves both axes, so
        // uneven scaling does not stretch the borders: 2 device pixels per world unit, scale (3,
        // 1) and multiplier 2 give 1.
        float k = ctx.devicePerWorld() * std::min(std::fabs(scale.x), std::fabs(scale.y)) / mult;
        device.DrawSliced(platform::RenderDevice::Sliced::Of(s, borderLeft, borderBottom, borderRight, borderTop, k));
        return;
    }
    if (type == Type::Filled) {
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        // Besides drawing nothing for an empty bar, this keeps the divisions by f below away from
        // zero.
        if (f <= 0.0f) return;
        // Keep the filled part's left (or bottom) edge where the whole picture's is.
        if (fillMethod == FillMethod::Horizontal) {
            // The pivot is a fraction of the width, so it must grow as the width shrinks. Width
            // 200, pivotX 0.5 and f 0.25 give pivotX 2 and width 50: the left edge stays 100
            // pixels from the pivot.
            s.pivotX = s.pivotX / f;
            s.width *= f;
            s.source = {0.0f, 0.0f, f, 1.0f};
        } else {
            // Device y runs downward, so the distance to keep is the one below the pivot, (1 -
            // pivotY) heights.
            s.pivotY = 1.0f - (1.0f - s.pivotY) / f;
            s.height *= f;
            s.source = {0.0f, 1.0f - f, 1.0f, f};
        }
        device.DrawSprite(s);
        return;
    }
    if (preserveAspect) {
        Vector3 natural = device.PictureSize(sprite);
        if (natural.x > 0.0f && natural.y > 0.0f) {
            float k = std::min(s.width / natural.x, s.height / natural.y);
            // Keep the rectangle's centre: move the pivot by the lost size.
            float cx = (0.5f - s.pivotX) * s.width, cy = (0.5f - s.pivotY) * s.height;
            float nw = natural.x * k, nh = natural.y * k;
            // A 200 x 100 rectangle with pivotX 0 and a square picture gives cx 100 and nw 100, so
            // pivotX becomes -0.5 and the centre is still 100 pixels from the pivot.
            s.pivotX = 0.5f - cx / nw;
            s.pivotY = 0.5f - cy / nh;
            s.width = nw;
            s.height = nh;
        }
    }
    device.DrawSprite(s);
}

std::uint64_t Image::ContentSignature() const {
    SignatureHash h;
    // The object's address is hashed too, so equal fields in two images do not mean equal input.
    h.Add(static_cast<const void*>(this)).Add(sprite).Add(color).Add(static_cast<int>(type)).Add(preserveAspect);
    h.Add(borderLeft).Add(borderBottom).Add(borderRight).Add(borderTop).Add(pixelsPerUnitMultiplier);
    h.Add(static_cast<int>(fillMethod)).Add(fillAmount);
    return h.value();
}

void Image::LoadFields(const TemplateFields& f) {
    Graphic::LoadFields(f);
    sprite = f.String("sprite", sprite);
    // "type" already names the component in a template, so the image's own kind is "imageType".
    std::string t = f.String("imageType", f.String("type"));
    // Any other string, such as the component's own name, leaves the current type.
    if (t == "Sliced") type = Type::Sliced;
    else if (t == "Filled") type = Type::Filled;
    preserveAspect = f.Bool("preserveAspect", preserveAspect);
    if (f.Has("border")) {
        const auto& b = f.json()["border"];
        if (b.is_array() && b.size() == 4) {
            borderLeft = Json::AsFloat(b[0]);
            borderBottom = Json::AsFloat(b[1]);
            borderRight = Json::AsFloat(b[2]);
            borderTop = Json::AsFloat(b[3]);
        } else if (b.is_number()) {
            borderLeft = borderBottom = borderRight = borderTop = Json::AsFloat(b);
        }
    }
    pixelsPerUnitMultiplier = f.Float("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    if (f.String("fillMethod") == "Vertical") fillMethod = FillMethod::Vertical;
    fillAmount = f.Float("fillAmount", fillAmount);
}

}  // namespace engine
