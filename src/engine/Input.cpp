/*
 * Turns a stream of key, mouse, wheel, touch and text events into state that can be polled for one
 * frame. A press or release changes a lasting held flag and sets a one-frame edge flag; BeginFrame
 * clears the edges, so it has to run before the next frame's events are fed. Instances form a
 * stack through previous_, with CurrentRef pointing at the newest, and should be destroyed in
 * reverse order of creation.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {
namespace {
Input*& CurrentRef() {
    static Input* current = nullptr;
    return current;
}
}  // namespace

Input::Input() {
    previous_ = CurrentRef();
    CurrentRef() = this;
}

Input::~Input() {
    if (CurrentRef() == this) CurrentRef() = previous_;
}

Input& Input::Current() {
    Input* i = CurrentRef();
    if (!i) {
        // Nobody feeds input (a tool or a test): an idle one answers "nothing pressed".
        static Input idle;
        // Constructing idle runs Input(), which also makes it current, so later calls find it
        // through CurrentRef.
        i = &idle;
    }
    return *i;
}

// Slot 0 belongs to KeyCode::Unknown and also stands for out-of-range codes. Callers treat 0 as
// "no key", so that slot is never set.
int Input::Index(KeyCode key) {
    int i = static_cast<int>(key);
    return (i > 0 && i < kKeys) ? i : 0;
}

bool Input::GetKey(KeyCode key) const { return Index(key) != 0 && held_[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) const { return Index(key) != 0 && down_[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) const { return Index(key) != 0 && up_[Index(key)]; }

bool Input::GetMouseButton(int b) const { return b >= 0 && b < kMouseButtons && mouseHeld_[b]; }
bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < kMouseButtons && mouseDown_[b]; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < kMouseButtons && mouseUp_[b]; }

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    scroll_ = 0.0f;
    text_.clear();
    // Lifted fingers must go before the loop below, which would otherwise turn them Stationary and
    // keep them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector3();
    }
}

void Input::PressKey(KeyCode key) {
    int i = Index(key);
    if (i == 0 || held_[i]) return;  // key repeat is not a new press
    held_[i] = true;
    down_[i] = true;
}

void Input::ReleaseKey(KeyCode key) {
    int i = Index(key);
    if (i == 0 || !held_[i]) return;
    held_[i] = false;
    up_[i] = true;
}

void Input::MoveMouse(const Vector3& position) { mousePosition_ = position; }

void Input::PressMouse(int b, const Vector3& position) {
    mousePosition_ = position;
    if (b < 0 || b >= kMouseButtons || mouseHeld_[b]) return;
    mouseHeld_[b] = true;
    mouseDown_[b] = true;
}

void Input::ReleaseMouse(int b, const Vector3& position) {
    mousePosition_ = position;
    if (b < 0 || b >= kMouseButtons || !mouseHeld_[b]) return;
    mouseHeld_[b] = false;
    mouseUp_[b] = true;
}

void Input::Scroll(float steps) { scroll_ += steps; }

// Ended and canceled entries are skipped, so a finger id reused within the same frame starts a new
// touch.
Input::Touch* Input::FindTouch(long long fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

void Input::TouchDown(long long fingerId, const Vector3& position) {
    if (FindTouch(fingerId)) {  // a lift we never saw: take the finger as moved there
        TouchMove(fingerId, position);
        return;
    }
    touches_.push_back(Touch{fingerId, position, Vector3(), TouchPhase::Began});
}

void Input::TouchMove(long long fingerId, const Vector3& position) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    // Adds up over the frame and must come before the position update: moves from x 10 to 13 to 18
    // give 3 + 5 = 8.
    t->deltaPosition += position - t->position;
    t->position = position;
    // A new finger stays Began for its whole first frame, even if it moves.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(long long fingerId, const Vector3& position, bool canceled) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

void Input::AddText(const std::string& utf8) { text_ += utf8; }

// Goes through the ordinary release calls, so readers still see the up edges for whatever was
// held.
void Input::ReleaseAll() {
    for (int i = 1; i < kKeys; ++i)
        if (held_[i]) ReleaseKey(static_cast<KeyCode>(i));
    for (int b = 0; b < kMouseButtons; ++b)
        if (mouseHeld_[b]) ReleaseMouse(b, mousePosition_);
    for (Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
}

}  // namespace engine
