/*
 * Turns raw input events into state that holds for one frame. Finger, button and key events go
 * through Apply, which either changes the state or parks the event in deferred_; BeginFrame clears
 * the old edges and then replays what was parked. Mouse position, wheel and text skip that queue.
 * Live states also form a chain through previous_, and Current returns its head.
 */
#include "engine/platform/InputState.h"

#include <algorithm>

namespace engine {
namespace {
InputState*& CurrentRef() {
    static InputState* current = nullptr;
    return current;
}
}  // namespace

// previous_ takes the old head before the body replaces it, so destroying this state can restore
// it.
InputState::InputState() : previous_(CurrentRef()) { CurrentRef() = this; }
// Stays out of the chain, so the idle state never becomes the head that Current looks for first.
InputState::InputState(Unlinked) : previous_(nullptr) {}

bool InputState::IsFingerEvent(EventKind kind) {
    return kind == EventKind::FingerDown || kind == EventKind::FingerMove || kind == EventKind::FingerUp ||
           kind == EventKind::FingerCancel;
}

InputState::~InputState() {
    // States may die out of order (tests): unlink this one wherever it sits in the chain.
    if (CurrentRef() == this) {
        CurrentRef() = previous_;
        return;
    }
    // With A, B and C made in that order, destroying B points C at A; C's own end then restores A
    // instead of a dead pointer.
    for (InputState* s = CurrentRef(); s; s = s->previous_)
        if (s->previous_ == this) {
            s->previous_ = previous_;
            break;
        }
}

InputState& InputState::Current() {
    if (InputState* s = CurrentRef()) return *s;
    static InputState idle{Unlinked{}};  // nothing is ever fed to it
    return idle;
}

void InputState::BeginFrame() {
    // Ended touches must go before the loop below, which would otherwise turn them into stationary
    // ones.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector3::Zero();
    }
    for (auto& b : buttons_) b.down = b.up = false;
    for (auto& k : keys_) k.down = k.up = false;
    text_.clear();
    wheel_ = 0.0f;
    // The queue is emptied before replaying, because Apply consults it and may park events again.
    // A key pressed, released and pressed within one frame is thus seen down, up and down over
    // three frames.
    std::vector<Event> replay;
    replay.swap(deferred_);
    for (const auto& e : replay) Apply(e);
}

Touch* InputState::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Finger events of different kinds share one queue order per finger. Buttons and keys must match
// in kind as well, so button 1 does not hold back the key with number 1.
bool InputState::Deferred(EventKind kind, int id) const {
    const bool finger = IsFingerEvent(kind);
    for (const auto& e : deferred_)
        if (e.id == id && IsFingerEvent(e.kind) == finger && (finger || e.kind == kind)) return true;
    return false;
}

void InputState::Apply(const Event& e) {
    // Keep the order of one finger's (or one switch's) events once any of them waits.
    if (Deferred(e.kind, e.id)) {
        deferred_.push_back(e);
        return;
    }
    switch (e.kind) {
        case EventKind::FingerDown: {
            Touch* t = FindTouch(e.id);
            if (t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) {
                deferred_.push_back(e);  // lifted this frame: lands again in the next one
                return;
            }
            // A second FingerDown for a finger that is still down restarts its touch in place
            // instead of adding another.
            if (!t) t = &touches_.emplace_back();
            *t = Touch{e.id, e.position, Vector3::Zero(), TouchPhase::Began};
            return;
        }
        case EventKind::FingerMove: {
            Touch* t = FindTouch(e.id);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
            // Deltas add up within a frame: moves from 100 to 110 and then to 125 leave a delta of
            // 25.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began in this frame keeps Began, or a move right after the press would
            // hide the press.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return;
        }
        case EventKind::FingerUp:
        case EventKind::FingerCancel: {
            Touch* t = FindTouch(e.id);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
            if (t->phase == TouchPhase::Began) {
                deferred_.push_back(e);  // seen down for one frame first
                return;
            }
            if (e.kind == EventKind::FingerUp) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
            } else {
                // A cancel carries no position, so the touch ends where it was last seen.
                t->phase = TouchPhase::Canceled;
            }
            return;
        }
        case EventKind::Button:
            // The id is safe as an index only because MouseButton and Key check it before making
            // the event.
            if (!ApplySwitch(buttons_[static_cast<size_t>(e.id)], e.down)) deferred_.push_back(e);
            return;
        case EventKind::Key:
            if (!ApplySwitch(keys_[static_cast<size_t>(e.id)], e.down)) deferred_.push_back(e);
            return;
    }
}

// Returns true when the event is finished with, including repeats: a second down while held makes
// no new edge. Returns false when the opposite edge already happened in this frame, since showing
// both would hide their order.
bool InputState::ApplySwitch(Switch& s, bool down) {
    if (down) {
        if (s.held) return true;
        if (s.up) return false;
        s.held = s.down = true;
    } else {
        if (!s.held) return true;
        if (s.down) return false;
        s.held = false;
        s.up = true;
    }
    return true;
}

// Apply reads the last field only for buttons and keys; for fingers the kind says it all.
void InputState::FingerDown(int fingerId, const Vector3& p) { Apply({EventKind::FingerDown, fingerId, p, true}); }
void InputState::FingerMove(int fingerId, const Vector3& p) { Apply({EventKind::FingerMove, fingerId, p, true}); }
void InputState::FingerUp(int fingerId, const Vector3& p) { Apply({EventKind::FingerUp, fingerId, p, false}); }
void InputState::FingerCancel(int fingerId) { Apply({EventKind::FingerCancel, fingerId, {}, false}); }
// Applied at once, so of several moves in one frame only the last position is seen. z is forced to
// 0.
void InputState::MouseMove(const Vector3& p) { mouse_ = Vector3(p.x, p.y, 0.0f); }

void InputState::MouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return;
    Apply({EventKind::Button, button, {}, down});
}

void InputState::Key(KeyCode key, bool down) {
    // Count is the size of keys_, so letting it through would index one past the end.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    Apply({EventKind::Key, static_cast<int>(key), {}, down});
}

// A button number out of range reads as not pressed; the range test must stay ahead of the array
// access.
bool InputState::GetMouseButton(int b) const { return b >= 0 && b < kMouseButtons && buttons_[b].held; }
bool InputState::GetMouseButtonDown(int b) const { return b >= 0 && b < kMouseButtons && buttons_[b].down; }
bool InputState::GetMouseButtonUp(int b) const { return b >= 0 && b < kMouseButtons && buttons_[b].up; }

namespace {
bool ValidKey(KeyCode k) { return k != KeyCode::None && k != KeyCode::Count; }
}  // namespace
bool InputState::GetKey(KeyCode k) const { return ValidKey(k) && keys_[static_cast<size_t>(k)].held; }
bool InputState::GetKeyDown(KeyCode k) const { return ValidKey(k) && keys_[static_cast<size_t>(k)].down; }
bool InputState::GetKeyUp(KeyCode k) const { return ValidKey(k) && keys_[static_cast<size_t>(k)].up; }

}  // namespace engine
