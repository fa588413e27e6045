#include "engine/ui/CachedGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/render/SignatureHash.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

TIBERON_COMPONENT(CachedGroup);

namespace {

// Adds what the subtree would draw to `h` and its rectangles' device corners to `corners`.
void Sign(GameObject& o, const UiDrawContext& ctx, SignatureHash& h, std::vector<Vector3>& corners) {
    if (!o.activeInHierarchy()) return;
    h.Add(static_cast<const void*>(&o));
    for (AlphaGroup* g : o.GetComponents<AlphaGroup>()) h.Add(g->enabled()).Add(g->alpha);
    if (auto* rt = o.GetComponent<RectTransform>()) {
        Vector3 world[4];
        rt->GetWorldCorners(world);
        for (const Vector3& c : world) corners.push_back(ctx.ToDevice(c));
    }
    for (Graphic* g : o.GetComponents<Graphic>()) {
        h.Add(g->enabled());
        if (g->enabled()) h.Add(g->ContentSignature());
    }
    for (GameObject* c : o.children()) Sign(*c, ctx, h, corners);
}

}  // namespace

bool CachedGroup::Draw(GameObject& root, const UiDrawContext& ctx, const std::function<void(const UiDrawContext&)>& drawTree) {
    if (ctx.inPicture() || ctx.clip()) return false;
    SignatureHash h;
    h.Add(ctx.alpha());
    corners_.clear();
    Sign(root, ctx, h, corners_);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& d : corners_) {
        x0 = std::min(x0, d.x);
        y0 = std::min(y0, d.y);
        x1 = std::max(x1, d.x);
        y1 = std::max(y1, d.y);
    }
    if (!(x1 > x0) || !(y1 > y0)) return true;  // nothing with a size: nothing to draw
    // Whole pixels, a pixel of room around for the edges' smoothing.
    const float left = std::floor(x0) - 1.0f, top = std::floor(y0) - 1.0f;
    const Rect bounds(left, top, std::ceil(x1) + 1.0f - left, std::ceil(y1) + 1.0f - top);
    if (bounds.width > 8192.0f || bounds.height > 8192.0f) return false;
    // The corners are signed from the picture's whole-pixel top left: a group that only moves by
    // whole pixels (the cards of a pager being swiped) keeps its signature and its picture is
    // copied at the new place, just as the group would be drawn there.
    for (const Vector3& d : corners_) h.Add(d.x - left).Add(d.y - top);
    h.Add(bounds.width).Add(bounds.height);
    platform::RenderDevice& device = ctx.device();
    // Wholly off the screen (a card of a pager scrolled away): nothing of it would show.
    if (bounds.x >= static_cast<float>(device.width()) || bounds.y >= static_cast<float>(device.height()) ||
        bounds.x + bounds.width <= 0.0f || bounds.y + bounds.height <= 0.0f)
        return true;
    const std::uint64_t id = reinterpret_cast<std::uintptr_t>(this);
    const int x = static_cast<int>(bounds.x), y = static_cast<int>(bounds.y);
    if (held_ && h.value() == signature_ && device.DrawPicture(id, x, y)) return true;
    held_ = false;
    // A group is put into a picture only once it has stayed the same for a frame: one that
    // changes every frame (something in it animates) gains nothing from a picture and is drawn
    // directly for as long as it does.
    const bool settled = h.value() == lastSeen_;
    lastSeen_ = h.value();
    if (!settled) return false;
    if (!device.BeginPicture(id, static_cast<int>(bounds.width), static_cast<int>(bounds.height))) return false;
    drawTree(ctx.IntoPicture(bounds.x, bounds.y));
    device.EndPicture();
    ++redraws_;
    signature_ = h.value();
    held_ = true;
    return device.DrawPicture(id, x, y);
}

}  // namespace engine
