/*
 * Follows one touch by its id and maps screen points onto the editor plane. FromPointer fixes the
 * id and the starting point, and each Step then refreshes the position from the touch manager.
 */
#include "editor/EditorFinger.h"

#include "camera/EditorCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "input/TouchManager.h"

using engine::TouchPhase;
using engine::Vector3;

EditorFinger EditorFinger::FromPointer(int pointerId, const Vector3& screen) {
    EditorFinger finger;
    finger.id_ = pointerId == engine::EventSystem::kMousePointer ? 0 : pointerId;
    finger.last_ = Vector3(screen.x, screen.y, 0.0f);
    return finger;
}

// The position is taken from an Ended touch too, so it is current even when this returns false.
// For a finger not yet seen, the first miss still counts as held and the second does not; once
// seen, a single miss ends it.
bool EditorFinger::Step() {
    for (const auto& t : TouchManager::touches()) {
        if (t.fingerId != id_) continue;
        last_ = t.position;
        seen_ = true;
        missing_ = 0;
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }
    // The touches of the press's own frame may not be made yet when the press arrives.
    return !seen_ && ++missing_ < 2;
}

Vector3 EditorFinger::ToWorld(const Vector3& screen) {
    EditorCamera* cam = EditorCamera::instance();
    engine::Camera* camera = cam ? cam->camera.get() : nullptr;
    if (!camera) return Vector3(screen.x, screen.y, 0.0f);
    Vector3 w = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
    w.z = 0.0f;
    return w;
}
