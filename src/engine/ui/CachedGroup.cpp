#include "engine/ui/CachedGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/SignatureHash.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

TIBERON_COMPONENT(CachedGroup);

namespace {

// Adds what the subtree would draw to `h` and its rectangles' device corners to the bounds.
void Sign(GameObject& o, const UiDrawContext& ctx, SignatureHash& h, float& x0, float& y0, float& x1, float& y1) {
    if (!o.activeInHierarchy()) return;
    h.Add(static_cast<const void*>(&o));
    for (AlphaGroup* g : o.GetComponents<AlphaGroup>()) h.Add(g->enabled()).Add(g->alpha);
    if (auto* rt = o.GetComponent<RectTransform>()) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        for (const Vector3& c : corners) {
            const Vector3 d = ctx.ToDevice(c);
            h.Add(d.x).Add(d.y);
            x0 = std::min(x0, d.x);
            y0 = std::min(y0, d.y);
            x1 = std::max(x1, d.x);
            y1 = std::max(y1, d.y);
        }
    }
    for (Graphic* g : o.GetComponents<Graphic>()) {
        h.Add(g->enabled());
        if (g->enabled()) h.Add(g->ContentSignature());
    }
    for (GameObject* c : o.children()) Sign(*c, ctx, h, x0, y0, x1, y1);
}

}  // namespace

bool CachedGroup::Draw(GameObject& root, const UiDrawContext& ctx, const std::function<void(const UiDrawContext&)>& drawTree) {
    if (ctx.inPicture() || ctx.clip()) return false;
    SignatureHash h;
    h.Add(ctx.alpha());
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    Sign(root, ctx, h, x0, y0, x1, y1);
    if (!(x1 > x0) || !(y1 > y0)) return true;  // nothing with a size: nothing to draw
    // Whole pixels, a pixel of room around for the edges' smoothing.
    const float left = std::floor(x0) - 1.0f, top = std::floor(y0) - 1.0f;
    const Rect bounds(left, top, std::ceil(x1) + 1.0f - left, std::ceil(y1) + 1.0f - top);
    if (bounds.width > 8192.0f || bounds.height > 8192.0f) return false;
    platform::RenderDevice& device = ctx.device();
    const std::uint64_t id = reinterpret_cast<std::uintptr_t>(this);
    const int x = static_cast<int>(bounds.x), y = static_cast<int>(bounds.y);
    if (held_ && h.value() == signature_ && bounds == bounds_ && device.DrawPicture(id, x, y)) {
        changedInARow_ = 0;
        return true;
    }
    held_ = false;
    // A group that changes every frame (something in it animates) gains nothing from a picture:
    // it is drawn directly for a while, then tried again.
    if (resting_ > 0) {
        --resting_;
        return false;
    }
    if (++changedInARow_ > kChangesBeforeRest) {
        changedInARow_ = 0;
        resting_ = kRestFrames;
        return false;
    }
    if (!device.BeginPicture(id, static_cast<int>(bounds.width), static_cast<int>(bounds.height))) return false;
    drawTree(ctx.IntoPicture(bounds.x, bounds.y));
    device.EndPicture();
    ++redraws_;
    signature_ = h.value();
    bounds_ = bounds;
    held_ = true;
    return device.DrawPicture(id, x, y);
}

}  // namespace engine
