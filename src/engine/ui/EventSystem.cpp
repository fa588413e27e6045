/*
 * Each pointer call ray casts the screen point, takes the front hit as the top object and climbs
 * from it to the nearest ancestor that wants the event in question. What a press found is kept per
 * pointer id in pointers_, so later moves and the release go to the same objects wherever the
 * pointer is by then. Release is the shared end of a press, used by a normal up, a cancel and a
 * second down without an up. Keyboard input takes a separate path, through focused_ alone.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

// Head of a chain of systems linked through previous_: the constructor saves the old value there
// and the destructor puts it back.
EventSystem* current = nullptr;

using Want = bool (PointerHandler::*)() const;

// Handlers on one object that take this kind of event.
std::vector<PointerHandler*> HandlersOn(GameObject* o, Want want) {
    // The handlers are collected before any is called, so one that adds components during its
    // event does not disturb the walk over components(). A null or inactive object gives an empty
    // list, which lets callers pass null.
    std::vector<PointerHandler*> out;
    if (!o || !o->activeInHierarchy()) return out;
    for (auto& c : o->components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->*want)()) out.push_back(h);
    return out;
}

// The first object from `start` upwards with a handler for this kind of event.
GameObject* FindHandlerObject(GameObject* start, Want want) {
    for (GameObject* o = start; o; o = o->parent())
        if (!HandlersOn(o, want).empty()) return o;
    return nullptr;
}

// Colliders picked through the scene's cameras. Those under a screen-overlay canvas are picked
// by the canvas's ray cast, through the camera view that draws them (so a window on top hides
// them from the pointer).
void GatherCameraColliders(GameObject* o, std::vector<Collider*>& out) {
    // The canvas check runs over all components before any collider is taken, so colliders on the
    // canvas's own object are left out too, whatever the component order.
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components()) {
        if (c->isDestroyed()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->overlay()) return;
    }
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->isActiveAndEnabled()) out.push_back(col);
    for (GameObject* child : o->children()) GatherCameraColliders(child, out);
}

template <typename F>
void Send(GameObject* o, Want want, F&& call) {
    for (PointerHandler* h : HandlersOn(o, want)) call(*h);
}

}  // namespace

EventSystem::EventSystem() : previous_(current) { current = this; }

EventSystem::~EventSystem() {
    if (current == this) current = previous_;
}

EventSystem* EventSystem::CurrentOrNull() { return current; }

std::vector<EventSystem::Hit> EventSystem::RaycastAll(const Vector3& screen) const {
    std::vector<Hit> hits;
    for (Canvas* canvas : Canvas::RootCanvasesTopFirst()) {
        Vector3 world = canvas->ScreenToCanvasWorld(screen);
        for (Graphic* g : canvas->Raycast(screen)) {
            // A view of scene objects passes the pointer on to the object drawn under it.
            if (GameObject* picked = g->PickObject(screen)) {
                // The picked object keeps its widget's place in the order, ahead of whatever lies
                // below, but is marked as not being UI.
                hits.push_back({picked, world, false});
                continue;
            }
            hits.push_back({g->gameObject(), world, true});
        }
    }
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return hits;
    std::vector<Camera*> cameras;
    std::vector<Collider*> colliders;
    for (GameObject* root : engine->roots()) {
        for (Camera* c : root->GetComponentsInChildren<Camera>())
            if (c->isActiveAndEnabled()) cameras.push_back(c);
        GatherCameraColliders(root, colliders);
    }
    // The camera drawn last is on top.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
    const Screen& scr = Screen::Current();
    // Each camera adds its own block of hits, so a collider seen by two cameras can appear twice.
    for (Camera* cam : cameras) {
        if (!cam->pixelRect(scr).Contains(screen.x, screen.y)) continue;
        Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        // The index is the collider's place in the hierarchy walk and breaks ties in depth: at
        // equal z, collider 7 comes before collider 3.
        std::vector<std::pair<Collider*, size_t>> found;
        for (size_t i = 0; i < colliders.size(); ++i) {
            Collider* c = colliders[i];
            if (cam->Sees(c->gameObject()->layer()) && c->OverlapPoint(world)) found.push_back({c, i});
        }
        // Nearest (smallest z) first; among equals the later one in the hierarchy, drawn on top.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            float za = a.first->gameObject()->position().z, zb = b.first->gameObject()->position().z;
            if (za != zb) return za < zb;
            return a.second > b.second;
        });
        for (auto& [c, i] : found) {
            // The camera gives x and y; z is taken from the object so that the point lies at its
            // depth.
            Vector3 p = world;
            p.z = c->gameObject()->position().z;
            hits.push_back({c->gameObject(), p, false});
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverUI(const Vector3& screen) const {
    for (Canvas* canvas : Canvas::RootCanvasesTopFirst())
        if (!canvas->Raycast(screen).empty()) return true;
    return false;
}

GameObject* EventSystem::PressTargetAt(const Vector3& screen) const {
    // Only the front hit counts: if neither it nor its ancestors handle presses or clicks, the
    // answer is null and objects behind it are not tried. PointerDown chooses by the same rule,
    // and this method sends no events.
    auto hits = RaycastAll(screen);
    GameObject* top = hits.empty() ? nullptr : hits.front().object;
    GameObject* press = FindHandlerObject(top, &PointerHandler::HandlesPress);
    return press ? press : FindHandlerObject(top, &PointerHandler::HandlesClick);
}

// Hover belongs to the nearest ancestor that handles it, so moving between two children of one
// such object sends neither exit nor enter. pointerEnter still follows the exact top object.
void EventSystem::UpdateHover(Pointer& p, GameObject* top) {
    GameObject* now = FindHandlerObject(top, &PointerHandler::HandlesHover);
    GameObject* before = p.hover.get();
    p.data.pointerEnter = top;
    if (now == before) return;
    p.hover = now;
    if (before) Send(before, &PointerHandler::HandlesHover, [&](PointerHandler& h) { h.OnPointerExit(p.data); });
    if (now) Send(now, &PointerHandler::HandlesHover, [&](PointerHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::PointerDown(int id, const Vector3& screen) {
    Pointer& p = pointers_[id];
    if (p.pressed) Release(p, nullptr, false);  // a lost release: end the old press quietly
    auto hits = RaycastAll(screen);
    GameObject* top = hits.empty() ? nullptr : hits.front().object;
    p.data.pointerId = id;
    p.data.delta = {};
    p.data.position = p.data.pressPosition = screen;
    p.data.worldPosition = hits.empty() ? Vector3() : hits.front().worldPosition;
    p.data.eligibleForClick = true;
    p.data.dragging = false;
    p.pressed = true;
    UpdateHover(p, top);

    // Pressing the field itself or one of its children keeps the edit going; anything else ends
    // it, before the pressed object hears of the press.
    if (InputField* f = focused_.get(); f && (!top || !top->IsChildOf(f->gameObject())) && top != f->gameObject()) f->EndEdit();

    GameObject* press = FindHandlerObject(top, &PointerHandler::HandlesPress);
    if (!press) press = FindHandlerObject(top, &PointerHandler::HandlesClick);
    p.data.pointerPress = press;
    p.data.pointerDrag = FindHandlerObject(top, &PointerHandler::HandlesDrag);
    if (press) Send(press, &PointerHandler::HandlesPress, [&](PointerHandler& h) { h.OnPointerDown(p.data); });
}

void EventSystem::PointerMove(int id, const Vector3& screen) {
    Pointer& p = pointers_[id];
    p.data.pointerId = id;
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    auto hits = RaycastAll(screen);
    GameObject* top = hits.empty() ? nullptr : hits.front().object;
    if (!hits.empty()) p.data.worldPosition = hits.front().worldPosition;
    if (p.pressed) {
        GameObject* drag = p.data.pointerDrag.get();
        // The distance is measured from where the press began, not from the last move, so slow
        // movement adds up: with a threshold of 10, an offset of (6, 8) starts the drag.
        if (drag && !p.data.dragging && (screen - p.data.pressPosition).magnitude() >= dragThreshold) {
            p.data.dragging = true;
            Send(drag, &PointerHandler::HandlesDrag, [&](PointerHandler& h) { h.OnBeginDrag(p.data); });
            // A drag that another object takes ends the press without a click.
            if (GameObject* press = p.data.pointerPress.get(); press && press != drag) {
                Send(press, &PointerHandler::HandlesPress, [&](PointerHandler& h) { h.OnPointerUp(p.data); });
                // Cleared so that Release does not send this object a second OnPointerUp.
                p.data.pointerPress = nullptr;
            }
            // This holds even when one object takes both press and drag: it keeps its press until
            // the release but gets no click.
            p.data.eligibleForClick = false;
        }
        // The move that starts a drag also delivers its first OnDrag, right after OnBeginDrag.
        if (p.data.dragging && drag) Send(drag, &PointerHandler::HandlesDrag, [&](PointerHandler& h) { h.OnDrag(p.data); });
    }
    UpdateHover(p, top);
}

// Handlers hear up, then click, then end of drag. The state is reset only afterwards, so they can
// still read the press and drag objects from the event data.
void EventSystem::Release(Pointer& p, GameObject* top, bool allowClick) {
    GameObject* press = p.data.pointerPress.get();
    if (press) Send(press, &PointerHandler::HandlesPress, [&](PointerHandler& h) { h.OnPointerUp(p.data); });
    if (allowClick && press && p.data.eligibleForClick) {
        GameObject* click = FindHandlerObject(top, &PointerHandler::HandlesClick);
        // The nearest click handler under the release must be the pressed object itself; letting
        // go over a button's plain label still counts, since the search climbs to the button.
        if (click == press) Send(press, &PointerHandler::HandlesClick, [&](PointerHandler& h) { h.OnPointerClick(p.data); });
    }
    if (p.data.dragging)
        if (GameObject* drag = p.data.pointerDrag.get())
            Send(drag, &PointerHandler::HandlesDrag, [&](PointerHandler& h) { h.OnEndDrag(p.data); });
    p.pressed = false;
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    p.data.pointerPress = nullptr;
    p.data.pointerDrag = nullptr;
}

void EventSystem::PointerUp(int id, const Vector3& screen) {
    auto it = pointers_.find(id);
    // An up with no press to match, such as one arriving after a cancel, is ignored.
    if (it == pointers_.end() || !it->second.pressed) return;
    Pointer& p = it->second;
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    auto hits = RaycastAll(screen);
    GameObject* top = hits.empty() ? nullptr : hits.front().object;
    Release(p, top, true);
    if (id != kMousePointer) {
        // A lifted finger gets its exit event before its entry goes, and a later touch with the
        // same id starts from fresh data.
        UpdateHover(p, nullptr);
        pointers_.erase(id);
    }
}

void EventSystem::PointerCancel(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    if (it->second.pressed) Release(it->second, nullptr, false);
    UpdateHover(it->second, nullptr);
    pointers_.erase(it);
}

void EventSystem::TextInput(const std::string& text) {
    if (InputField* f = focused_.get()) f->InsertText(text);
}

void EventSystem::KeyDown(InputField::Key key) {
    if (InputField* f = focused_.get()) f->PressKey(key);
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    // The new field is stored before the old one ends its edit, so if that leads to
    // ClearFocus(old), the call finds another field in focus and changes nothing.
    focused_ = field;
    if (old) old->EndEdit();
    if (onTextInputWanted) onTextInputWanted(field != nullptr);
}

void EventSystem::ClearFocus(InputField* field) {
    // A field can give up only its own focus; a late call from an earlier one has no effect.
    if (focused_.get() != field) return;
    focused_ = nullptr;
    if (onTextInputWanted) onTextInputWanted(false);
}

}  // namespace engine
