/*
 * Pans the editor camera by the distance the finger covers on the plane between frames, and
 * announces presses and releases. The two states end separately: down with the pointer's release,
 * drag when the followed finger lifts.
 */
#include "editor/EditorBack.h"

#include "camera/EditorCamera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "input/TouchManager.h"

TIBERON_COMPONENT(EditorBack);

using engine::Vector3;

void EditorBack::OnPointerDown(engine::PointerEventData& e) {
    if (TouchManager::IsPointerOverUIObject(e.position)) return;
    if (drag) return;  // the first finger keeps the pan
    EditorCamera* cam = EditorCamera::instance();
    down = drag = true;
    position = cam ? cam->gameObject()->position() : Vector3();
    finger_ = EditorFinger::FromPointer(e.pointerId, e.position);
    prevPos = finger_.screenPosition();
    OnPointerDownEvent.Invoke();
}

void EditorBack::OnPointerUp(engine::PointerEventData&) {
    // The release of a press that was ignored raises no event.
    if (!down) return;
    down = false;
    OnPointerUpEvent.Invoke();
}

void EditorBack::Update() {
    if (!drag) return;
    if (!finger_.Step()) {
        drag = false;
        return;
    }
    const Vector3 pointer = finger_.screenPosition();
    EditorCamera* cam = EditorCamera::instance();
    if (!cam || TouchManager::sceneTouches().size() >= 2) {
        // Both baselines keep following during a pinch, so panning resumes from where the camera
        // then is, without a jump.
        prevPos = pointer;
        if (cam) position = cam->gameObject()->position();
        return;
    }
    // Previous minus current, because the camera moves against the finger: going from x 2 to x 3
    // shifts it by -1.
    Vector3 delta = EditorFinger::ToWorld(prevPos) - EditorFinger::ToWorld(pointer);
    delta.z = 0.0f;
    position += delta;
    prevPos = pointer;
    const Vector3 at = cam->gameObject()->position();
    cam->gameObject()->SetPosition(Vector3(position.x, position.y, at.z));
}
