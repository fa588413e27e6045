// The window loop: a window that waits for its first scene shows, and presents, nothing before.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/platform/GameLoop.h"

namespace engine::platform {
namespace {

TEST(GameLoopTest, FirstPresentedFrameIsTheFirstReadyOne) {
    Engine engine;
    GameLoop::Options o;
    o.width = 64;
    o.height = 96;
    o.readyToShow = [] { return Time::frameCount() >= 4; };
    GameLoop loop(engine, o);
    ASSERT_TRUE(loop.ok());
    long long firstShown = -1;
    loop.onFramePresented = [&](long long presented) {
        if (firstShown < 0) firstShown = Time::frameCount();
        EXPECT_EQ(presented, Time::frameCount() - 3);  // frames 1 to 3 were never presented
        if (presented >= 2) loop.Quit();
    };
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(firstShown, 4);
}

}  // namespace
}  // namespace engine::platform
