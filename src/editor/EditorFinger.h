#pragma once
// EditorFinger: the one finger a press on an editor object began with, followed through the
// touch manager's touches (the mouse is finger 0 of its emulation), so a drag keeps to the
// finger that started it while other fingers come and go. It also turns screen points into
// plane points through the editor camera.
#include "engine/Vector3.h"

class EditorFinger {
public:
    EditorFinger() = default;
    // The finger of an event system pointer (the mouse pointer is the emulation's finger 0),
    // pressed at `screen` (pixels, lower-left origin).
    static EditorFinger FromPointer(int pointerId, const engine::Vector3& screen);

    // Looks the finger up in this frame's touches; call once a frame. False once it has
    // lifted (its Ended touch, or gone from the touches after it was seen; a finger that never
    // shows up counts as lifted after two looks).
    bool Step();
    // Where it is now, or where it was last seen.
    const engine::Vector3& screenPosition() const { return last_; }
    int id() const { return id_; }

    // A screen point on the plane through the editor camera (z 0); the point itself when there
    // is no editor camera.
    static engine::Vector3 ToWorld(const engine::Vector3& screen);

private:
    int id_ = 0;
    engine::Vector3 last_;
    bool seen_ = false;
    int missing_ = 0;
};
