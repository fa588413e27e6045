/*
 * Lays out, draws and hit-tests a tree of widgets under a canvas. Layout fits the root to the
 * screen or camera and then works down the tree; drawing and ray casts both run it first, so they
 * work on current rectangles. Draw serves camera and world canvases and DrawOverlay the overlay
 * ones, and they differ only in how a world point becomes a device point before sharing DrawTree.
 * RaycastTree walks in the same order as DrawTree, so its hits reversed run from top to bottom.
 * Nested canvases are handled as part of their root's tree.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/platform/RenderDevice.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/CachedGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

TIBERON_COMPONENT(Canvas);

namespace {

// Goes from the top down: an object's own rectangle is settled first, then its grid is arranged,
// and only then are its children visited. Inactive subtrees are skipped and keep their old layout.
void LayoutTree(GameObject* o) {
    if (!o->activeInHierarchy()) return;
    if (auto* rt = o->GetComponent<RectTransform>()) rt->Layout();
    if (auto* grid = o->GetComponent<GridLayout>()) grid->Arrange();
    for (GameObject* c : o->children()) LayoutTree(c);
}

// Device-pixel bounds of a rectangle's world corners.
Rect DeviceBounds(const RectTransform& rt, const UiDrawContext& ctx) {
    // The result is an upright box, so a turned rectangle yields the box that encloses it. Minimum
    // and maximum also make it indifferent to which way the device's y runs.
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& c : corners) {
        Vector3 d = ctx.ToDevice(c);
        x0 = std::min(x0, d.x);
        y0 = std::min(y0, d.y);
        x1 = std::max(x1, d.x);
        y1 = std::max(y1, d.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace

Camera* Canvas::camera() const {
    Camera* c = worldCamera.get();
    // The main camera stands in for an unset one and may itself be null, so callers test the
    // result.
    return c ? c : Camera::Main();
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, and a canvas anywhere above counts, enabled or not.
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    const Screen& screen = Screen::Current();
    auto* scaler = gameObject() ? gameObject()->GetComponent<CanvasScaler>() : nullptr;
    return scaler ? scaler->ScaleFactor(screen.width(), screen.height()) : 1.0f;
}

Vector3 Canvas::size() const {
    auto* rt = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->size() : Vector3();
}

void Canvas::Layout() {
    GameObject* go = gameObject();
    if (!go) return;
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) rt = go->AddComponent<RectTransform>();
    // Only a root canvas tied to the screen has its transform overwritten here; nested and
    // world-space ones keep theirs.
    if (isRootCanvas() && renderMode != RenderMode::WorldSpace) {
        const Screen& screen = Screen::Current();
        float sf = scaleFactor();
        float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
        // The size is divided by the factor that the object's scale multiplies back in: a 1920 by
        // 1080 screen at factor 1.5 gives a root of 1280 by 720 units, which still covers the
        // screen.
        rt->SetRootSize({w / sf, h / sf, 0.0f});
        rt->SetPivot({0.5f, 0.5f, 0.0f});
        Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? camera() : nullptr;
        if (cam && cam->gameObject()) {
            // The orthographic size is half the view's height, hence the 2: size 5 over 1000
            // pixels is 0.01 world units a pixel, and a factor of 1.5 makes the scale 0.015. A
            // viewport without height falls back to the screen's, which avoids dividing by zero.
            float worldPerPixel = 2.0f * cam->orthographicSize() / (cam->pixelRect(screen).height > 0 ? cam->pixelRect(screen).height : h);
            Vector3 c = cam->gameObject()->position();
            go->SetPosition({c.x, c.y, c.z + planeDistance});
            go->SetLocalScale({sf * worldPerPixel, sf * worldPerPixel, 1.0f});
        } else {
            // One world unit is one pixel here, with the world origin at the screen's lower-left
            // corner. A camera canvas that finds no camera is placed this way too, matching the
            // unchanged points the two conversions below return in that case.
            go->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
            go->SetLocalScale({sf, sf, 1.0f});
        }
        go->SetRotation(0.0f);
    }
    for (GameObject* c : go->children()) LayoutTree(c);
    if (auto* grid = go->GetComponent<GridLayout>()) grid->Arrange();
}

Vector3 Canvas::ScreenToCanvasWorld(const Vector3& p) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return {p.x, p.y, 0.0f};
    Camera* cam = camera();
    return cam ? cam->ScreenToWorldPoint(p) : Vector3(p.x, p.y, 0.0f);
}

Vector3 Canvas::CanvasWorldToScreen(const Vector3& w) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return {w.x, w.y, 0.0f};
    Camera* cam = camera();
    return cam ? cam->WorldToScreenPoint(w) : Vector3(w.x, w.y, 0.0f);
}

// Draws an object's graphics, then its children in order, so later ones cover earlier ones. A
// cached group calls back into this method for the same object with a picture context, and the
// inPicture test stops it from entering the cache again. That happens before the object's own
// alpha groups are applied, so their fade is part of the picture.
void Canvas::DrawTree(GameObject* o, const UiDrawContext& ctx, const Rect* clip) {
    if (!o->activeInHierarchy()) return;
    // A cached group is copied from its picture while it stays the same (drawn into it, this
    // same way, when it changed).
    if (auto* cached = o->GetComponent<CachedGroup>(); cached && cached->enabled() && !clip && !ctx.inPicture())
        if (cached->Draw(*o, ctx, [this, o](const UiDrawContext& into) { DrawTree(o, into, nullptr); })) return;
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25.
    float alpha = ctx.alpha();
    for (AlphaGroup* g : o->GetComponents<AlphaGroup>())
        if (g->enabled()) alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    // Nothing below can be more opaque than this, so the whole subtree is skipped; the negated
    // test also catches NaN.
    if (!(alpha > 0.0f)) return;
    UiDrawContext here = ctx.WithAlpha(alpha).WithClip(clip);
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->enabled()) g->DrawGraphic(here);
    // The object's own graphics are already drawn, so a mask cuts its children only. childClip may
    // point at the local rectangle, which outlives the recursion that uses it.
    const Rect* childClip = clip;
    Rect masked;
    auto* mask = o->GetComponent<RectMask>();
    auto* rt = o->GetComponent<RectTransform>();
    if (mask && mask->enabled() && rt) {
        masked = DeviceBounds(*rt, here);
        if (clip) masked = Rect::Intersect(masked, *clip);
        childClip = &masked;
        ctx.device().SetClip(childClip);
    }
    for (GameObject* c : o->children()) DrawTree(c, here, childClip);
    // Siblings drawn next must not inherit this mask, so the clip from entry returns, null meaning
    // none.
    if (childClip != clip) ctx.device().SetClip(clip);
}

void Canvas::Draw(const DrawContext& dc) {
    // A nested canvas is drawn by its root's walk and an overlay by DrawOverlay; drawing either
    // here would show it twice.
    if (!isRootCanvas() || renderMode == RenderMode::ScreenSpaceOverlay) return;
    Layout();
    UiDrawContext ctx(dc.device(), [&dc](const Vector3& w) { return dc.ToDevice(w); }, dc.pixelsPerUnit());
    DrawTree(gameObject(), ctx, nullptr);
    dc.device().SetClip(nullptr);
}

void Canvas::DrawOverlay(platform::RenderDevice& device, const Screen& screen) {
    Layout();
    float h = static_cast<float>(screen.height());
    // World y grows upward and device y downward: on a screen 1080 high, y = 1000 lands at 80.
    UiDrawContext ctx(device, [h](const Vector3& w) { return Vector3(w.x, h - w.y, 0.0f); }, 1.0f);
    DrawTree(gameObject(), ctx, nullptr);
    device.SetClip(nullptr);
}

// The blocked flag is passed by value, so a see-through group affects its own object and
// everything below it but not its siblings. A group further down cannot turn blocking on again.
void Canvas::RaycastTree(GameObject* o, const Vector3& world, std::vector<Graphic*>& hits, bool blocked) {
    if (!o->activeInHierarchy()) return;
    for (AlphaGroup* g : o->GetComponents<AlphaGroup>())
        if (g->enabled() && !g->blocksRaycasts) blocked = true;
    if (!blocked)
        for (Graphic* g : o->GetComponents<Graphic>())
            if (g->enabled() && g->raycastTarget && g->Hit(world)) hits.push_back(g);
    auto* mask = o->GetComponent<RectMask>();
    auto* rt = o->GetComponent<RectTransform>();
    // Checked after the object's own graphics because, as in drawing, the mask hides only the
    // children.
    if (mask && mask->enabled() && rt && !rt->ContainsWorldPoint(world)) return;  // clipped away
    for (GameObject* c : o->children()) RaycastTree(c, world, hits, blocked);
}

std::vector<Graphic*> Canvas::Raycast(const Vector3& screenPoint) {
    std::vector<Graphic*> hits;
    if (!isActiveAndEnabled()) return hits;
    Layout();
    RaycastTree(gameObject(), ScreenToCanvasWorld(screenPoint), hits, false);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<Canvas*> Canvas::RootCanvasesTopFirst() {
    std::vector<Canvas*> out;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return out;
    for (GameObject* root : engine->roots())
        for (Canvas* c : root->GetComponentsInChildren<Canvas>())
            if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Overlays are on top of camera canvases; among them the higher order wins, then the later.
    std::reverse(out.begin(), out.end());
    // The stable sort keeps the reversed hierarchy order among equals. Overlays of order 0 and 5
    // and a camera canvas of order 9 come out as 5, 0, 9.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay, bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return ao;
        return a->sortingOrder > b->sortingOrder;
    });
    return out;
}

void Canvas::LoadFields(const TemplateFields& f) {
    Renderer::LoadFields(f);
    std::string mode = f.String("renderMode");
    if (mode == "ScreenSpaceCamera") renderMode = RenderMode::ScreenSpaceCamera;
    else if (mode == "WorldSpace") renderMode = RenderMode::WorldSpace;
    // Without a camera in the template the present one stays.
    if (auto* cam = f.Get<Camera>("worldCamera")) worldCamera = cam;
    planeDistance = f.Float("planeDistance", planeDistance);
}

}  // namespace engine
