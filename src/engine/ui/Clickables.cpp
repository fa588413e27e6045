/*
 * Lists what a press would reach by walking the active object tree and keeping an object only if
 * it passes every test in Collect: it handles presses or clicks, it has a screen rectangle, and
 * the event system names that same object as the press target at the rectangle's centre. The
 * camera views are gathered first, since a collider's rectangle depends on which camera shows it.
 * Rectangles leave here with y down, while canvases, cameras and the ray cast count y up, so
 * values are flipped at both borders.
 */
#include "engine/ui/Clickables.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One enabled button that is not interactable rules out the whole object, even if another
// component on it handles presses; a disabled component is skipped and has no say.
bool TakesPresses(const GameObject& o) {
    bool handles = false;
    for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* b = dynamic_cast<const Button*>(c.get()); b && !b->IsInteractable()) return false;
        if (auto* h = dynamic_cast<const PointerHandler*>(c.get()); h && (h->HandlesPress() || h->HandlesClick()))
            handles = true;
    }
    return handles;
}

// Climbing does not stop at the first canvas: each active one higher up replaces the last, so the
// outermost wins.
Canvas* RootCanvasOf(const GameObject& o) {
    Canvas* root = nullptr;
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

// Lower-left-origin screen corners to a top-left-origin rectangle.
Rect ToScreenRect(float x0, float y0, float x1, float y1, const Screen& screen) {
    // Flipping swaps the edges as well: at height 1920, y from 100 to 300 upwards becomes 1620 to
    // 1820 downwards.
    const float h = static_cast<float>(screen.height());
    return Rect::MinMax(std::min(x0, x1), h - std::max(y0, y1), std::max(x0, x1), h - std::min(y0, y1));
}

// The camera views on screen now, with the object each one shows.
struct View {
    const CameraView* view;
    const GameObject* shown;
};

void GatherViews(const GameObject* o, std::vector<View>& out) {
    if (!o->activeInHierarchy()) return;
    for (const CameraView* v : o->GetComponents<CameraView>())
        if (v->isActiveAndEnabled() && v->camera) out.push_back({v, v->target ? v->target.get() : o});
    for (const GameObject* child : o->children()) GatherViews(child, out);
}

// The camera that puts a scene object on screen: that of the camera view showing it (a
// window's routines are drawn through one, their own camera drawing nothing by itself), else
// the topmost active camera that sees the object's layer.
const Camera* CameraShowing(const GameObject& o, const std::vector<View>& views) {
    for (const View& v : views)
        if (v.shown && (&o == v.shown || o.IsChildOf(v.shown)) && v.view->camera->Sees(o.layer())) return v.view->camera.get();
    // The strict comparison keeps the first camera found when depths tie; null means that no
    // active camera sees the layer.
    Camera* best = nullptr;
    for (GameObject* root : o.engine().roots())
        for (Camera* cam : root->GetComponentsInChildren<Camera>())
            if (cam->isActiveAndEnabled() && cam->Sees(o.layer()) && (!best || cam->depth > best->depth)) best = cam;
    return best;
}

// Where the object shows on screen; false when it has no shape a pointer can find.
bool ScreenRect(const GameObject& o, const Screen& screen, const std::vector<View>& views, Rect& out) {
    // A RectTransform decides the matter alone: without an active canvas above it the object is
    // dropped, and its collider is not tried.
    if (auto* rt = o.GetComponent<RectTransform>()) {
        Canvas* canvas = RootCanvasOf(o);
        if (!canvas) return false;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // A rotated widget can have any corner outermost, so all four are measured, the first one
        // seeding the limits.
        for (int i = 0; i < 4; ++i) {
            const Vector3 s = canvas->CanvasWorldToScreen(corners[i]);
            if (i == 0 || s.x < x0) x0 = s.x;
            if (i == 0 || s.y < y0) y0 = s.y;
            if (i == 0 || s.x > x1) x1 = s.x;
            if (i == 0 || s.y > y1) y1 = s.y;
        }
        out = ToScreenRect(x0, y0, x1, y1, screen);
        return true;
    }
    auto* collider = o.GetComponent<Collider>();
    if (!collider || !collider->isActiveAndEnabled()) return false;
    const Camera* cam = CameraShowing(o, views);
    if (!cam) return false;
    const Rect w = collider->WorldBounds();
    const Vector3 a = cam->WorldToScreenPoint({w.x, w.y, 0.0f}, screen);
    const Vector3 b = cam->WorldToScreenPoint({w.xMax(), w.yMax(), 0.0f}, screen);
    out = ToScreenRect(a.x, a.y, b.x, b.y, screen);
    return true;
}

void Collect(GameObject* o, const EventSystem& events, const Screen& screen, const std::vector<View>& views,
             std::vector<Clickables::Item>& out) {
    if (!o->activeInHierarchy()) return;
    Rect r;
    if (TakesPresses(*o) && ScreenRect(*o, screen, views, r)) {
        const Vector3 c = r.center();
        // Only the centre is tried, so a half-covered button stays listed while its centre is
        // free. PressTargetAt climbs from the top hit, so a plain label drawn over a button still
        // leads to the button, but a child with its own press handler takes its parent's place.
        const bool inside = c.x >= 0 && c.y >= 0 && c.x < screen.width() && c.y < screen.height();
        // The ray cast counts from the bottom left.
        if (inside && events.PressTargetAt({c.x, static_cast<float>(screen.height()) - c.y, 0.0f}) == o)
            out.push_back({o, r, c});
    }
    for (GameObject* child : o->children()) Collect(child, events, screen, views, out);
}

}  // namespace

std::vector<Clickables::Item> Clickables::OnScreen(const EventSystem& events, const Screen& screen, GameObject* under) {
    std::vector<Item> out;
    Engine* engine = under ? &under->engine() : Engine::CurrentOrNull();
    if (!engine) return out;
    std::vector<View> views;
    // Views are gathered from every root even when `under` is given, because the view that shows
    // an object may sit outside that subtree.
    for (GameObject* root : engine->roots()) GatherViews(root, views);
    if (under) {
        Collect(under, events, screen, views, out);
        return out;
    }
    for (GameObject* root : engine->roots()) Collect(root, events, screen, views, out);
    return out;
}

std::vector<Clickables::Item> Clickables::Named(const EventSystem& events, const Screen& screen, const std::string& name) {
    std::vector<Item> all = OnScreen(events, screen);
    all.erase(std::remove_if(all.begin(), all.end(), [&](const Item& i) { return i.object->name() != name; }), all.end());
    return all;
}

}  // namespace engine
