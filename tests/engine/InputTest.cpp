/*
 * Feeds key, mouse and touch events straight into an input object and checks what a game would
 * read in each frame. BeginFrame marks the frame boundary: it ends the one-frame states such as
 * key down, while held keys stay held. Events must come after it to count for the new frame.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

TEST(InputTest, KeyDownLastsOneFrameAndRepeatsAreNotPresses) {
    Input input;
    input.PressKey(KeyCode::Escape);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));

    input.BeginFrame();
    input.PressKey(KeyCode::Escape);  // held down: the system repeats it
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));

    input.BeginFrame();
    input.ReleaseKey(KeyCode::Escape);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Unknown));
}

TEST(InputTest, TouchGoesThroughItsPhasesAndLeavesAfterItsEndFrame) {
    Input input;
    input.TouchDown(7, {10, 10});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, Input::TouchPhase::Began);

    input.BeginFrame();
    EXPECT_EQ(input.touches()[0].phase, Input::TouchPhase::Stationary);
    input.TouchMove(7, {15, 12});
    EXPECT_EQ(input.touches()[0].phase, Input::TouchPhase::Moved);
    // The movement since the last position: 15 - 10 and 12 - 10.
    EXPECT_EQ(input.touches()[0].deltaPosition, Vector3(5, 2));

    input.BeginFrame();
    input.TouchUp(7, {15, 12});
    // A lifted finger stays in the list for this frame, so the game can see the end; the next
    // BeginFrame removes it.
    EXPECT_EQ(input.touches()[0].phase, Input::TouchPhase::Ended);

    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    input.TouchMove(7, {1, 1});  // a finger we no longer know is ignored
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTest, LosingFocusLetsGoOfEverything) {
    Input input;
    input.PressKey(KeyCode::LeftAlt);
    input.PressMouse(0, {3, 4});
    input.TouchDown(1, {0, 0});
    // Starts a new frame so that the releases come in a later frame than the presses.
    input.BeginFrame();
    input.ReleaseAll();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftAlt));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.touches()[0].phase, Input::TouchPhase::Canceled);
}

TEST(InputTest, CurrentIsTheNewestLiveInput) {
    Input outer;
    {
        Input inner;
        EXPECT_EQ(&Input::Current(), &inner);
    }
    // Destroying the newer input hands the role back to the older one that is still alive.
    EXPECT_EQ(&Input::Current(), &outer);
}

}  // namespace
