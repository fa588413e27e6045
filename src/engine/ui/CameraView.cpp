/*
 * Draws scene renderers in the middle of a widget tree and finds the collider under a pointer,
 * both through the view's own camera. Drawing and picking gather their components with the same
 * hierarchy walk, so they agree on which objects are active and on a layer the camera sees.
 * Drawing then sorts what it found and handles clip and fade, while picking keeps the hierarchy
 * order and compares depths.
 */
#include "engine/ui/CameraView.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

TIBERON_COMPONENT(CameraView);

namespace {

// Appends matches parent first, then children in order; PickObject relies on that order to settle
// ties. An inactive object ends the walk for its whole subtree, whereas one on an unseen layer is
// only left out itself and its children are still visited.
template <typename T>
void Gather(const GameObject* o, const Camera& cam, std::vector<T*>& out) {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components()) {
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        if (dynamic_cast<const Canvas*>(c.get())) continue;  // widgets draw with their canvas
        if (auto* t = dynamic_cast<T*>(c.get()); t && cam.Sees(o->layer())) out.push_back(t);
    }
    for (const GameObject* child : o->children()) Gather(child, cam, out);
}

}  // namespace

std::vector<Renderer*> CameraView::Collect() const {
    std::vector<Renderer*> out;
    const Camera* cam = camera.get();
    // An unset target means the view's own object, so its children are shown.
    const GameObject* shown = target ? target.get() : gameObject();
    if (!cam || !shown) return out;
    Gather(shown, *cam, out);
    SceneRenderer::SortForDrawing(out, sortingLayers);
    return out;
}

void CameraView::DrawGraphic(const UiDrawContext& ctx) {
    const Camera* cam = camera.get();
    if (!cam) return;
    std::vector<Renderer*> renderers = Collect();
    // Leaving here, before the clip or a layer is touched, means there is nothing to restore.
    if (renderers.empty()) return;
    platform::RenderDevice& device = ctx.device();

    Rect clip;
    const Rect* clipping = ctx.clip();
    if (clipToRect) {
        if (RectTransform* rt = rectTransform()) {
            Vector3 corners[4];
            rt->GetWorldCorners(corners);
            // The limits start inside out so that the first corner replaces them all. Taking
            // minimum and maximum gives an upright box even when the rectangle is turned.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const Vector3& c : corners) {
                Vector3 d = ctx.ToDevice(c);
                x0 = std::min(x0, d.x), y0 = std::min(y0, d.y), x1 = std::max(x1, d.x), y1 = std::max(y1, d.y);
            }
            clip = Rect::MinMax(x0, y0, x1, y1);
            // Intersecting keeps the view inside the masks around it; its own rectangle can only
            // narrow the clip.
            if (clipping) clip = Rect::Intersect(clip, *clipping);
            clipping = &clip;
        }
    }

    // The objects are placed by the camera and the current screen, not by the widget context,
    // which here supplies only the device, clip and alpha.
    DrawContext dc(device, *cam, Screen::Current());
    const float alpha = std::clamp(ctx.alpha(), 0.0f, 1.0f);
    // Faded: draw into a layer and lay it on with the alpha, so overlapping pieces fade as one
    // picture. At full alpha (most frames) straight onto the screen.
    if (alpha < 0.999f && device.BeginLayer(kFadeLayer, Color::Clear())) {
        for (Renderer* r : renderers) r->Draw(dc);
        device.EndLayer();
        // The view's clip is set for laying the finished layer on the screen, after the layer has
        // ended.
        device.SetClip(clipping);
        device.DrawLayer(kFadeLayer, false, alpha);
    } else {
        device.SetClip(clipping);
        for (Renderer* r : renderers) r->Draw(dc);
    }
    // Widgets drawn after this one expect the clip they were given, so the caller's is put back.
    device.SetClip(ctx.clip());
}

GameObject* CameraView::PickObject(const Vector3& screen) const {
    const Camera* cam = camera.get();
    const GameObject* shown = target ? target.get() : gameObject();
    if (!cam || !shown) return nullptr;
    std::vector<Collider*> colliders;
    Gather(shown, *cam, colliders);
    // The pointer goes through the same camera that places the objects, so a press lands on what
    // is seen there.
    const Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    GameObject* best = nullptr;
    float bestZ = 0.0f;
    // Nearest first; among equals the later one in the hierarchy (drawn on top).
    for (Collider* c : colliders) {
        if (!c->OverlapPoint(world)) continue;
        const float z = c->gameObject()->position().z;
        if (!best || z <= bestZ) {
            best = c->gameObject();
            bestZ = z;
        }
    }
    return best;
}

void CameraView::LoadFields(const TemplateFields& f) {
    Graphic::LoadFields(f);
    // A template without a target keeps the one already set.
    if (GameObject* t = f.Object("target")) target = t;
    clipToRect = f.Bool("clipToRect", clipToRect);
}

}  // namespace engine
