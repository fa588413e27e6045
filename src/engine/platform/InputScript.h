#pragma once
// InputScript: input written down ahead as a timeline of frames, for tests and replays.
// Calls add events to the current frame; Wait moves on; a move over several frames puts one
// step in each and ends after them. Play then runs it frame by frame into an InputState:
//     InputScript s;
//     s.FingerDown(0, {100, 100}).Wait().FingerMove(0, {300, 100}, 10).FingerUp(0);
//     s.Play(input, [&] { engine.RunFrames(1); });
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vector3.h"
#include "engine/platform/InputState.h"
#include "engine/platform/KeyCode.h"

namespace engine {

class InputScript {
public:
    InputScript& FingerDown(int fingerId, const Vector3& position);
    // In `frames` equal steps from where the finger is to `to`, one step a frame.
    InputScript& FingerMove(int fingerId, const Vector3& to, int frames = 1);
    // Several fingers moving together, each to its own end point (pinches, two-finger pans).
    InputScript& FingersMove(const std::vector<std::pair<int, Vector3>>& moves, int frames = 1);
    InputScript& FingerUp(int fingerId);
    InputScript& FingerCancel(int fingerId);
    // A press and, `holdFrames` later, its release, both where it was pressed.
    InputScript& Tap(int fingerId, const Vector3& position, int holdFrames = 1);

    InputScript& MouseMove(const Vector3& to, int frames = 1);
    InputScript& MouseButton(int button, bool down);
    InputScript& Click(const Vector3& position, int holdFrames = 1);
    InputScript& Key(KeyCode key, bool down);
    InputScript& KeyPress(KeyCode key, int holdFrames = 1);
    InputScript& Text(std::string utf8);

    InputScript& Wait(int frames = 1);

    // Frames the script spans (the current frame included when it holds events).
    int frameCount() const;
    // Runs every frame: BeginFrame, that frame's events, then `runFrame`. Returns the frames run.
    int Play(InputState& input, const std::function<void()>& runFrame) const;

private:
    using Event = std::function<void(InputState&)>;
    InputScript& Add(Event e);

    std::map<int, std::vector<Event>> frames_;
    int cursor_ = 0;
    std::map<int, Vector3> fingers_;  // where each finger is at the cursor
    Vector3 mouse_;
};

}  // namespace engine
