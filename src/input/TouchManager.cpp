/*
 * Collects the frame's touches, real or emulated with the mouse, and turns those that began off
 * the user interface into taps, drags and zooms, sent through static callbacks. Update feeds the
 * event system, refills _touches, then lets ProcessSceneTouches filter them into _sceneTouches and
 * report gestures. _sceneTouches lasts until the next frame as the record of accepted fingers and
 * their positions, and taps holds presses that may still become taps. Only the manager held in
 * instance_ does this work.
 */
#include "input/TouchManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/platform/InputState.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/render/Screen.h"

TIBERON_COMPONENT(TouchManager);

engine::CallbackList<const TapGesture&> TouchManager::OnTap;
engine::CallbackList<const DragGesture&> TouchManager::OnDrag;
engine::CallbackList<const ZoomGesture&> TouchManager::OnZoom;
engine::Ref<TouchManager> TouchManager::instance_;
bool TouchManager::touchDevice_ = false;

using engine::InputState;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector3;

TouchManager& TouchManager::instance() {
    // Awake must have set instance_ by the time AddComponent returns, because the next line
    // dereferences it.
    if (!instance_) engine::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
    return *instance_;
}

void TouchManager::Awake() {
    gameObject()->DontDestroyOnLoad();
    // One manager for the run: a second one (a scene that brings its own) stays idle.
    if (instance_) return;
    instance_ = this;
    const auto platform = engine::CurrentRuntimePlatform();
    touchDevice_ = platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhone;
}

void TouchManager::LoadFields(const engine::TemplateFields& fields) {
    simulateTouches = fields.Bool("simulateTouches", simulateTouches);
}

void TouchManager::OnDestroy() {
    // An idle second manager going away must not clear the reference to the working one.
    if (instance_ == this) instance_ = nullptr;
}

bool TouchManager::IsPointerOverUIObject() { return IsPointerOverUIObject(InputState::Current().mousePosition()); }

bool TouchManager::IsPointerOverUIObject(const Vector3& position) {
    // With no event system nothing counts as covered, so scene touches still work.
    const engine::EventSystem* events = engine::EventSystem::CurrentOrNull();
    return events && events->IsPointerOverUI(Vector3(position.x, position.y, 0.0f));
}

std::vector<engine::EventSystem::Hit> TouchManager::GetUIObjectUnderPointer() {
    return GetUIObjectUnderPointer(InputState::Current().mousePosition());
}

std::vector<engine::EventSystem::Hit> TouchManager::GetUIObjectUnderPointer(const Vector3& position) {
    std::vector<engine::EventSystem::Hit> widgets;
    if (const engine::EventSystem* events = engine::EventSystem::CurrentOrNull())
        for (auto& hit : events->RaycastAll(Vector3(position.x, position.y, 0.0f)))
            if (hit.ui) widgets.push_back(hit);
    return widgets;
}

void TouchManager::Update() {
    if (instance_ != this) return;
    const InputState& input = InputState::Current();
    // Gets the raw input, not _touches, so the emulated second finger does not reach the widgets.
    if (engine::EventSystem* events = engine::EventSystem::CurrentOrNull())
        pointerFeed_.Feed(input, touchDevice_, *events);
    if (touchDevice_) {
        _touches = input.touches();
    } else {
        // Emptied first because the emulation only appends; old touches would otherwise stay in
        // the list.
        _touches = {};
        EmulateTouches();
    }
    ProcessSceneTouches();
}

void TouchManager::AddTouch(int fingerId, const Vector3& position, TouchPhase phase) {
    Touch t;
    t.fingerId = fingerId;
    t.position = Vector3(position.x, position.y, 0.0f);
    t.phase = phase;
    _touches.push_back(t);
}

void TouchManager::AddEmulatedFingers(const Vector3& mouse, TouchPhase phase) {
    firstTouch = mouse;
    AddTouch(0, firstTouch, phase);
    if (multitouch) {
        // With the centre at (100, 100) and the mouse at (130, 100), finger 1 is at (70, 100).
        secondTouch = touchesCenter - (firstTouch - touchesCenter);  // finger 0 mirrored through the centre
        AddTouch(1, secondTouch, phase);
    }
}

void TouchManager::EmulateTouches() {
    const InputState& input = InputState::Current();
    const Vector3 mouse(input.mousePosition().x, input.mousePosition().y, 0.0f);
    // Alt is read only between presses, so the number of fingers cannot change in the middle of a
    // gesture.
    if (!touched) {
        if (input.GetKeyDown(KeyCode::LeftAlt)) {
            multitouch = true;
            touchesCenter = mouse;
        } else if (input.GetKeyUp(KeyCode::LeftAlt)) {
            multitouch = false;
        }
    }
    // firstTouch still holds the last frame's position, so this must run before the fingers are
    // placed. The centre moves as far as the mouse does, and so finger 1 moves along with finger
    // 0: a pan without zoom.
    if (touched && multitouch && input.GetKey(KeyCode::LeftShift)) touchesCenter += mouse - firstTouch;

    if (input.GetMouseButtonDown(0)) {
        touched = true;
        AddEmulatedFingers(mouse, TouchPhase::Began);
    } else if (input.GetMouseButton(0)) {
        AddEmulatedFingers(mouse, TouchPhase::Moved);  // held: Moved even when standing still
    } else if (input.GetMouseButtonUp(0)) {
        touched = false;
        multitouch = false;
        firstTouch = mouse;
        AddTouch(0, firstTouch, TouchPhase::Ended);
    }
}

void TouchManager::ProcessSceneTouches() {
    std::map<int, Vector3> previous;
    for (const auto& t : _sceneTouches) previous[t.fingerId] = t.position;

    std::vector<Touch> scene;
    // Runs parallel to scene, index by index; the drag and zoom code relies on that.
    std::vector<Vector3> moved;
    for (const auto& t : _touches) {
        const auto before = previous.find(t.fingerId);
        // A finger is accepted only where it begins. After that, having been in last frame's list
        // is enough, so a drag may pass over widgets, while a finger that began on a widget stays
        // out until it is lifted.
        const bool take = (t.phase == TouchPhase::Began && !IsPointerOverUIObject(t.position)) ||
                          before != previous.end();
        if (!take) continue;
        scene.push_back(t);
        moved.push_back(before != previous.end() ? t.position - before->second : Vector3::Zero());
    }
    _sceneTouches = std::move(scene);

    // On a screen 1080 pixels high the radius is 21.6 pixels.
    const float tapRadius = static_cast<float>(engine::Screen::Current().height()) / 50.0f;
    for (const auto& t : _sceneTouches) {
        auto pending = taps.find(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                taps[t.fingerId] = TapGesture{t, t.position};
                break;
            case TouchPhase::Moved:
                // Once a finger has strayed this far its press is forgotten, so coming back to the
                // start does not make a tap.
                if (pending != taps.end() && Vector3::Distance(pending->second.downPos, t.position) >= tapRadius)
                    taps.erase(pending);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                if (pending != taps.end()) {
                    // Copied because erasing invalidates the iterator, and erased before the
                    // callback so that handlers run with the press already settled. The distance
                    // is tested again since the finger may have moved in its last frame.
                    const TapGesture tap = pending->second;
                    taps.erase(pending);
                    if (Vector3::Distance(tap.downPos, t.position) < tapRadius && !OnTap.Empty()) OnTap(tap);
                }
                break;
            case TouchPhase::Canceled:
                if (pending != taps.end()) taps.erase(pending);
                break;
        }
    }

    // One finger reports a drag each frame, even with a zero delta; exactly two report a zoom, and
    // three or more report neither.
    if (_sceneTouches.size() == 1 && !OnDrag.Empty()) {
        OnDrag(DragGesture{_sceneTouches[0], moved[0]});
    } else if (_sceneTouches.size() == 2 && !OnZoom.Empty()) {
        const Vector3 p0 = _sceneTouches[0].position, p1 = _sceneTouches[1].position;
        // Taking off each finger's movement gives last frame's positions. Fingers now at 100 and
        // 300 that were at 120 and 280 give a zoomDelta of 200 - 160 = 40 and a panDelta of 0, as
        // the centre stays at 200.
        const Vector3 q0 = p0 - moved[0], q1 = p1 - moved[1];
        ZoomGesture zoom;
        zoom.touches = {_sceneTouches[0], _sceneTouches[1]};
        zoom.dragDeltas = {moved[0], moved[1]};
        zoom.center = (p0 + p1) * 0.5f;
        zoom.panDelta = zoom.center - (q0 + q1) * 0.5f;
        zoom.zoomDelta = Vector3::Distance(p0, p1) - Vector3::Distance(q0, q1);
        OnZoom(zoom);
    }
}
