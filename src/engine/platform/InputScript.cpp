/*
 * Records input as closures keyed by frame number and replays them into an InputState. cursor_ is
 * the frame being written; finger and mouse positions are tracked while recording, so that a later
 * move knows where it starts. No InputState is touched until Play, which leaves the script
 * unchanged, so it can be played again.
 */
#include "engine/platform/InputScript.h"

#include <algorithm>

namespace engine {

InputScript& InputScript::Add(Event e) {
    frames_[cursor_].push_back(std::move(e));
    return *this;
}

// Negative counts are taken as 0, so the cursor never moves back to a frame already passed.
InputScript& InputScript::Wait(int frames) {
    cursor_ += std::max(0, frames);
    return *this;
}

InputScript& InputScript::FingerDown(int id, const Vector3& p) {
    fingers_[id] = p;
    return Add([id, p](InputState& in) { in.FingerDown(id, p); });
}

InputScript& InputScript::FingerMove(int id, const Vector3& to, int frames) { return FingersMove({{id, to}}, frames); }

// A finger at x 100 sent to 300 in 10 frames gets 120, 140 and so on up to 300, in the cursor's
// frame and the nine after it. The closing Wait leaves the cursor on the tenth, so what follows
// comes after the last step.
InputScript& InputScript::FingersMove(const std::vector<std::pair<int, Vector3>>& moves, int frames) {
    frames = std::max(1, frames);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / frames;
        for (const auto& [id, to] : moves) {
            // fingers_ is updated only after the loop, so each step is measured from the same
            // start. A finger with no known position is sent to its target from the first step.
            const Vector3 from = fingers_.count(id) ? fingers_[id] : to;
            const Vector3 p = Vector3::LerpUnclamped(from, to, t);
            Add([id = id, p](InputState& in) { in.FingerMove(id, p); });
        }
        if (i < frames) ++cursor_;
    }
    for (const auto& [id, to] : moves) fingers_[id] = to;
    return Wait(1);
}

InputScript& InputScript::FingerUp(int id) {
    const Vector3 p = fingers_.count(id) ? fingers_[id] : Vector3();
    fingers_.erase(id);
    return Add([id, p](InputState& in) { in.FingerUp(id, p); });
}

InputScript& InputScript::FingerCancel(int id) {
    fingers_.erase(id);
    return Add([id](InputState& in) { in.FingerCancel(id); });
}

// With holdFrames 0 both events fall in one frame, and InputState then holds the release back
// until the next BeginFrame.
InputScript& InputScript::Tap(int id, const Vector3& p, int holdFrames) {
    return FingerDown(id, p).Wait(holdFrames).FingerUp(id);
}

InputScript& InputScript::MouseMove(const Vector3& to, int frames) {
    frames = std::max(1, frames);
    const Vector3 from = mouse_;
    for (int i = 1; i <= frames; ++i) {
        const Vector3 p = Vector3::LerpUnclamped(from, to, static_cast<float>(i) / frames);
        Add([p](InputState& in) { in.MouseMove(p); });
        if (i < frames) ++cursor_;
    }
    mouse_ = to;
    return Wait(1);
}

InputScript& InputScript::MouseButton(int button, bool down) {
    return Add([button, down](InputState& in) { in.MouseButton(button, down); });
}

InputScript& InputScript::Click(const Vector3& p, int holdFrames) {
    mouse_ = p;
    Add([p](InputState& in) { in.MouseMove(p); });
    return MouseButton(0, true).Wait(holdFrames).MouseButton(0, false);
}

InputScript& InputScript::Key(KeyCode key, bool down) {
    return Add([key, down](InputState& in) { in.Key(key, down); });
}

InputScript& InputScript::KeyPress(KeyCode key, int holdFrames) {
    return Key(key, true).Wait(holdFrames).Key(key, false);
}

InputScript& InputScript::Text(std::string utf8) {
    return Add([t = std::move(utf8)](InputState& in) { in.Text(t); });
}

int InputScript::frameCount() const {
    // The larger of two ends counts: one event in frame 0 gives 1 frame, and a Wait(5) after it
    // gives 5, the trailing empty frames included. An empty script gives 0.
    const int last = frames_.empty() ? -1 : frames_.rbegin()->first;
    return std::max(cursor_, last + 1);
}

int InputScript::Play(InputState& input, const std::function<void()>& runFrame) const {
    const int n = frameCount();
    for (int f = 0; f < n; ++f) {
        // Must come before the frame's events, because it clears the edges they are about to set.
        input.BeginFrame();
        if (auto it = frames_.find(f); it != frames_.end())
            for (const auto& e : it->second) e(input);
        if (runFrame) runFrame();
    }
    return n;
}

}  // namespace engine
