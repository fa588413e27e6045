/*
 * Checks that a scripted series of input steps turns into the expected frames. Frames plays a
 * script into a fresh InputState and has Describe write down each frame as a short text, so a
 * whole gesture can be compared as a list of strings. The last test checks the frame count of a
 * script without playing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/InputScript.h"

using engine::InputScript;
using engine::InputState;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector3;

namespace {

// What one frame looked like to game code.
std::string Describe(const InputState& in) {
    // Holds finger id, phase letter and whole x for each touch, followed by mouse, key and text
    // events. The y position is left out, so a wrong y would not show here.
    std::string s;
    for (const auto& t : in.touches()) {
        // Indexed by the numeric value of the phase, so the letters must keep the order in which
        // TouchPhase declares its values.
        static const char* phases[] = {"B", "M", "S", "E", "C"};
        s += std::to_string(t.fingerId) + phases[static_cast<int>(t.phase)] + "(" +
             std::to_string(static_cast<int>(t.position.x)) + ") ";
    }
    if (in.GetMouseButtonDown(0)) s += "mdown ";
    if (in.GetMouseButtonUp(0)) s += "mup ";
    if (in.GetKeyDown(KeyCode::Escape)) s += "esc ";
    s += in.inputString();
    return s;
}

std::vector<std::string> Frames(const InputScript& script) {
    InputState in;
    std::vector<std::string> frames;
    // The callback runs while the frame's state is still in place; the returned count must match
    // the number of calls.
    const int n = script.Play(in, [&] { frames.push_back(Describe(in)); });
    EXPECT_EQ(n, static_cast<int>(frames.size()));
    return frames;
}

TEST(InputScript, FramesFollowTheTimeline) {
    // Steps with no wait between them share a frame, as the two fingers show. A move over 3 frames
    // from 0 to 30 passes 10, 20 and 30, and the release has a frame of its own at the last
    // position.
    const struct {
        const char* what;
        InputScript script;
        std::vector<std::string> frames;
    } cases[] = {
        {"drag", InputScript().FingerDown(0, {0, 0}).Wait().FingerMove(0, {30, 0}, 3).FingerUp(0),
         {"0B(0) ", "0M(10) ", "0M(20) ", "0M(30) ", "0E(30) "}},
        {"tap held two frames", InputScript().Tap(1, {5, 5}, 2), {"1B(5) ", "1S(5) ", "1E(5) "}},
        {"two fingers at once",
         InputScript().FingerDown(0, {1, 0}).FingerDown(1, {2, 0}).Wait(2).FingerUp(0).FingerUp(1),
         {"0B(1) 1B(2) ", "0S(1) 1S(2) ", "0E(1) 1E(2) "}},
        {"click, key and text", InputScript().Click({9, 9}).Wait().KeyPress(KeyCode::Escape).Text("ok"),
         {"mdown ", "mup ", "esc ", "ok"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Frames(c.script), c.frames) << c.what;
}

TEST(InputScript, WaitingAtTheEndCountsFrames) {
    EXPECT_EQ(InputScript().frameCount(), 0);
    EXPECT_EQ(InputScript().Wait(5).frameCount(), 5);
    // Three frames held and one for the release make 4. Waiting at the end of a script counts as
    // well, although nothing happens in it.
    EXPECT_EQ(InputScript().Tap(0, {}, 3).frameCount(), 4);
}

}  // namespace
