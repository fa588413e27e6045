/*
 * Checks the arithmetic that turns bounds, screen size, safe area and banner height into a camera
 * view, and then the camera components that use it. The first tests pass plain numbers to
 * CameraFraming and need no engine. The later ones run LevelCamera and RunnerCamera in an engine
 * with a 1080 x 2340 screen, mostly comparing them with what CameraFraming returns for the same
 * input. The tall-screen flag and the time scale are static, so they have to be put back for the
 * next test.
 */
#include "camera/CameraFraming.h"

#include <gtest/gtest.h>

#include "camera/Background.h"
#include "camera/LevelCamera.h"
#include "camera/RunnerCamera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "ui/SafeArea.h"

namespace {

using engine::Rect;
using engine::Vector3;

// A safe area equal to the whole screen, so the system insets are zero.
Rect Full(int w, int h) { return {0, 0, static_cast<float>(w), static_cast<float>(h)}; }

// The wanted size is half the visible height in world units. The layout is 1920 units high, hence
// the 960 in the expected values.
struct FrameCase {
    const char* name;
    int width, height;
    Rect bounds;
    float banner;
    float wantSize;
    float wantY;
};

class LevelFraming : public ::testing::TestWithParam<FrameCase> {};

TEST_P(LevelFraming, FitsTheRoutineIntoTheFreeArea) {
    const auto& c = GetParam();
    auto view = CameraFraming::FrameLevel(c.bounds, c.width, c.height, Full(c.width, c.height), c.banner);
    // The axis that needs more room decides. PhoneWideRoutine needs 40 / 880 * 960 = 43.64 for its
    // width but only 10 / 1560 * 960 = 6.15 for its height, so 43.64 wins. PhoneSmallRoutine would
    // need about 2.18 and is raised to the minimum of 15.
    EXPECT_NEAR(view.orthographicSize, c.wantSize, 1e-3) << c.name;
    EXPECT_NEAR(view.position.x, c.bounds.center().x, 1e-4) << c.name;
    // The shift is in layout units and scales with the size. PhoneSmallRoutine gives 2 + 20 * 15 /
    // 960 = 2.3125. A banner of 150 turns the shift round to (200 - 310) / 2 = -55, which moves
    // the camera down and the routine up.
    EXPECT_NEAR(view.position.y, c.wantY, 1e-3) << c.name;
}

// 1080 x 1920 (k = 1): free area 880 x 1560 layout units; centre shifted up by (200 - 160) / 2.
// 1080 x 2340 (tall, k = 0.5625 / 0.4615 = 1.21875): margins shrink to 164.1 / 131.3 / 82.1.
// 2048 x 1536 (wide, k = 1): free width 2360.
INSTANTIATE_TEST_SUITE_P(
    Screens, LevelFraming,
    ::testing::Values(
        FrameCase{"PhoneWideRoutine", 1080, 1920, {-20, -5, 40, 10}, 0, 40.0f / 880 * 960, 0 + 20 * (40.0f / 880 * 960) / 960},
        FrameCase{"PhoneTallRoutine", 1080, 1920, {0, 0, 10, 60}, 0, 60.0f / 1560 * 960, 30 + 20 * (60.0f / 1560 * 960) / 960},
        FrameCase{"PhoneSmallRoutine", 1080, 1920, {1, 1, 2, 2}, 0, 15.0f, 2 + 20 * 15.0f / 960},
        FrameCase{"PhoneWithBanner", 1080, 1920, {0, 0, 10, 60}, 150, 60.0f / 1410 * 960,
                  30 + (200 - 310) / 2.0f * (60.0f / 1410 * 960) / 960},
        FrameCase{"TallPhone", 1080, 2340, {-20, -5, 40, 10}, 0, 40.0f / (1080.0f / 2340 * 1920 - 200 / 1.21875f) * 960,
                  0 + (200 - 160) / 1.21875f / 2 * (40.0f / (1080.0f / 2340 * 1920 - 200 / 1.21875f) * 960) / 960},
        FrameCase{"WideTablet", 2048, 1536, {0, 0, 30, 30}, 0, 30.0f / 1560 * 960, 15 + 20 * (30.0f / 1560 * 960) / 960}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFraming, SafeAreaInsetsWidenTheMargins) {
    // A notch of 120 px at the top and 60 px at the bottom on 1080 x 2340.
    Rect safe{0, 60, 1080, 2340 - 180};
    // Insets are given in the 1920-high layout, not in pixels: 120 px become about 98.5 and 60 px
    // about 49.2.
    auto in = CameraFraming::SafeInsets(2340, safe);
    EXPECT_NEAR(in.top, 120 * 1920.0f / 2340, 1e-3);
    EXPECT_NEAR(in.bottom, 60 * 1920.0f / 2340, 1e-3);
    // Bounds of 10 x 80 are limited by height, so a loss at the top and bottom must show in the
    // size. Wide bounds could hide it.
    auto plain = CameraFraming::FrameLevel({0, 0, 10, 80}, 1080, 2340, Full(1080, 2340), 0);
    auto notched = CameraFraming::FrameLevel({0, 0, 10, 80}, 1080, 2340, safe, 0);
    EXPECT_GT(notched.orthographicSize, plain.orthographicSize);
}

TEST(LevelFraming, DegenerateScreensKeepTheMinimumView) {
    // A screen without width or height has no aspect ratio to work with, so the result must be
    // exactly the minimum.
    auto view = CameraFraming::FrameLevel({0, 0, 10, 10}, 0, 0, Rect(), 0);
    EXPECT_EQ(view.orthographicSize, CameraFraming::kMinLevelSize);
    // A banner taller than the screen leaves no free height: no division by a negative size.
    auto huge = CameraFraming::FrameLevel({0, 0, 10, 10}, 1080, 1920, Full(1080, 1920), 5000);
    EXPECT_GE(huge.orthographicSize, CameraFraming::kMinLevelSize);
    EXPECT_TRUE(std::isfinite(huge.position.y));
}

TEST(RunnerFraming, SizeFollowsTheHerosSpeed) {
    // The sizes 12, 15 and 20 belong to standing still, to the base speed of 4 and to 1.67 times
    // that speed.
    EXPECT_FLOAT_EQ(CameraFraming::RunnerTargetSize(0, 4, 12, 15, 20), 12);
    // The runner keeps the next manual node in view: hero at 0, free band of half-height 5.
    struct Focus {
        float manual, focus;
    };
    // The focus moves just far enough to bring the node to the edge of the band: a node at -8
    // gives -8 + 5 = -3. At -10 the focus is -5 and the hero is on the edge himself. At -10.5 both
    // no longer fit, so the focus returns to the hero at 0.
    for (const Focus& f : {Focus{-3, 0}, Focus{3, 0}, Focus{-8, -3}, Focus{8, 3}, Focus{-10, -5}, Focus{-10.5f, 0}, Focus{12, 0}})
        EXPECT_FLOAT_EQ(CameraFraming::RunnerFocusY(0, f.manual, 5), f.focus) << f.manual;
    EXPECT_FLOAT_EQ(CameraFraming::RunnerTargetSize(4, 4, 12, 15, 20), 15);
    EXPECT_FLOAT_EQ(CameraFraming::RunnerTargetSize(4 * 1.67f, 4, 12, 15, 20), 20);
    EXPECT_FLOAT_EQ(CameraFraming::RunnerTargetSize(1, 4, 12, 15, 20), 12);  // slow: never below stop
    EXPECT_FLOAT_EQ(CameraFraming::RunnerTargetSize(5, 0, 12, 15, 20), 12);  // no base speed
}

TEST(BackgroundParallax, LayersMoveAgainstTheCameraAndWrap) {
    // Layer 0 moves by an eighth of the camera's way, layer 1 by a quarter and layer 3 by half,
    // each the opposite way. Offsets wrap at 10.24: for layer 3 at x = 30, -15 + 10.24 = -4.76.
    struct Case {
        int layer;
        float x;
        float want;
    } cases[] = {{0, 8, -1}, {1, 8, -2}, {0, 81.92f, 0}, {0, -81.92f, 0}, {3, 30, -15 + 10.24f}, {0, 100, -12.5f + 10.24f}};
    for (const auto& c : cases)
        EXPECT_NEAR(CameraFraming::BackgroundLayerOffset(c.layer, {c.x, 0, 0}).x, c.want, 1e-4) << c.layer << " " << c.x;
    // A full period in either direction must land on exactly 0, so the ends of the range count as
    // the same place.
    EXPECT_EQ(CameraFraming::WrapLayerCoordinate(-10.24f), 0.0f);
    EXPECT_EQ(CameraFraming::WrapLayerCoordinate(10.24f), 0.0f);
}

class CameraComponents : public ::testing::Test {
protected:
    // The flag is static and outlives a test, so it is cleared on both sides. Otherwise one test's
    // safe-area panel would change the framing in the next.
    CameraComponents() { SafeArea::isLong = false; }
    ~CameraComponents() override { SafeArea::isLong = false; }
    engine::Engine engine;
    engine::Screen screen{1080, 2340};
};

TEST_F(CameraComponents, BothCamerasKeepTheTallScreensBottomStripFree) {
    // A scene's safe-area panel has seen the tall screen: 85 pixels at the bottom stay free.
    engine::GameObject::Create("SafeArea")->AddComponent<SafeArea>();
    ASSERT_TRUE(SafeArea::isLong);
    auto* go = engine::GameObject::Create("LevelCamera");
    auto* cam = go->AddComponent<engine::Camera>();
    auto* level = go->AddComponent<LevelCamera>();
    level->AdjustToBounds({-5, -5, 10, 40}, false);
    auto want = CameraFraming::FrameLevel({-5, -5, 10, 40}, 1080, 2340, {0, 85, 1080, 2340 - 85}, 0);
    auto raw = CameraFraming::FrameLevel({-5, -5, 10, 40}, 1080, 2340, screen.safeArea(), 0);
    // Makes sure the strip changes the size at all. If both views were equal, the checks below
    // would pass even with the strip ignored.
    ASSERT_NE(want.orthographicSize, raw.orthographicSize);
    EXPECT_NEAR(cam->orthographicSize(), want.orthographicSize, 1e-4);
    EXPECT_NEAR(go->position().y, want.position.y, 1e-4);

    auto* runner = engine::GameObject::Create("RunnerCamera")->AddComponent<RunnerCamera>();
    runner->Adjust();
    EXPECT_NEAR(runner->safeAreaBottom, 85.0f * 1920.0f / 2340.0f, 1e-3);
}

TEST_F(CameraComponents, LevelCameraJumpsThenGlidesOnRealTime) {
    auto* go = engine::GameObject::Create("LevelCamera");
    // The depth of -10 is set so that the test can see that framing moves x and y but leaves z
    // alone.
    go->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    auto* level = go->AddComponent<LevelCamera>();
    EXPECT_EQ(LevelCamera::instance(), level);
    level->AdjustToBounds({-5, -5, 10, 10}, false);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 15.0f);
    EXPECT_EQ(go->position().z, -10.0f);

    engine::Time::SetTimeScale(0.0f);  // paused: the glide still runs
    // The target centre is 100 + 40 / 2 = 120. After 30 frames the camera must be between start
    // and target, and 40 frames later it must have arrived.
    level->AdjustToBounds({100, 0, 40, 40}, true);
    engine.RunFrames(30);
    EXPECT_GT(go->position().x, 1.0f);
    EXPECT_LT(go->position().x, 119.0f);
    engine.RunFrames(40);
    auto want = CameraFraming::FrameLevel({100, 0, 40, 40}, 1080, 2340, screen.safeArea(), 0);
    EXPECT_NEAR(go->position().x, 120.0f, 1e-3);
    EXPECT_NEAR(cam->orthographicSize(), want.orthographicSize, 1e-3);
    // The time scale is static, so a pause left on would stop game time in later tests.
    engine::Time::SetTimeScale(1.0f);

    engine::GameObject::Destroy(go);
    // The object is given one frame to go before the instance is expected to be null.
    engine.RunFrames(1);
    EXPECT_EQ(LevelCamera::instance(), nullptr);
}

TEST_F(CameraComponents, RunnerCameraFollowsTheHeroAboveTheBottomPadding) {
    auto* go = engine::GameObject::Create("RunnerCamera");
    go->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    auto* runner = go->AddComponent<RunnerCamera>();
    float k = CameraFraming::CanvasScale(1080.0f / 2340.0f);
    EXPECT_NEAR(runner->canvasScale, k, 1e-5);
    runner->StartAt({4, 2, 0});
    // The start uses the standing size, scaled for the tall screen: 12 * 1.21875 = 14.625.
    EXPECT_NEAR(cam->orthographicSize(), 12 * k, 1e-4);
    auto* hero = engine::GameObject::Create("Hero");
    hero->SetPosition({4, 2.5f, 0});
    float speed = 4;
    // The hero's speed equals the base speed of 4, so the size should settle at 15 * k, about
    // 18.28. The speed is captured by reference and must outlive the following.
    runner->Follow({hero, [&] { return speed; }, [] { return 4.0f; }, nullptr});
    // Ten seconds of frames let the smoothed size and position settle before they are compared.
    engine.RunFrames(600);
    EXPECT_NEAR(runner->currSize, 15 * k, 1e-2);
    // The hero sits above the screen's centre by half the bottom padding.
    float shift = -(200 / k) / 2 * runner->currSize / 960;
    EXPECT_NEAR(go->position().x, 4, 1e-3);
    // The canvas scale cancels out: the shift is -200 / 2 * 15 / 960 = -1.5625, which puts the
    // camera at about y = 0.94.
    EXPECT_NEAR(go->position().y, 2.5f + shift, 1e-3);

    engine::GameObject::Destroy(hero);  // a gone hero: the camera stays where it is
    // These frames let the destruction take effect before the resting position is noted.
    engine.RunFrames(2);
    Vector3 at = go->position();
    engine.RunFrames(10);
    EXPECT_EQ(go->position(), at);
}

}  // namespace
