/*
 * Loads the camera templates by name and checks them through the instances they register. The
 * first test moves the level camera and reads how the background camera and its fill follow, then
 * renders one frame and looks at what was drawn. The second checks the values the runner camera
 * takes from its template. Each test creates an engine before it instantiates a template.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "camera/Background.h"
#include "camera/LevelCamera.h"
#include "camera/RunnerCamera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/platform/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

namespace {

// The shipped camera and background templates load, wire their parts, and draw the
// background behind the level with its own camera.
TEST(CameraTemplates, LevelCameraAndBackgroundWorkTogether) {
    engine::Engine engine;
    engine::platform::NullRenderDevice device(1080, 1920);
    engine::SceneRenderer renderer(engine, device);
    renderer.SetSortingLayers(App::SortingLayers());
    engine::GameObject* bgObj = engine::Templates::Instantiate("Game/Skin3/Background");
    engine::GameObject* camObj = engine::Templates::Instantiate("Game/LevelCamera");
    ASSERT_NE(bgObj, nullptr);
    ASSERT_NE(camObj, nullptr);
    Background* bg = Background::instance();
    LevelCamera* level = LevelCamera::instance();
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(bg->camera.get(), nullptr);
    ASSERT_NE(bg->fill.get(), nullptr);
    ASSERT_EQ(bg->layers.size(), 3u);
    EXPECT_EQ(bg->camera->backgroundColor, *engine::Color::FromHex("1f5f7a"));
    EXPECT_EQ(bg->layers[0]->size, engine::Vector3(61.44f, 61.44f, 0));

    level->AdjustToBounds({-30, -10, 60, 20}, false);
    // Only the bounds are given; the resulting size is read back, so the checks below test
    // proportions and not a fixed number.
    float size = level->camera->orthographicSize();
    EXPECT_NEAR(bg->camera->orthographicSize(), size / 1.5f, 1e-4);
    // The fill covers the background camera's view.
    engine::Vector3 fill = bg->fill->gameObject()->localScale();
    // Orthographic size is half the view's height. With a level size of 15 the background camera
    // has 10, so the fill must be 20 high and 20 * 1080 / 1920 = 11.25 wide.
    EXPECT_NEAR(fill.y * Background::kFillPictureSize, 2 * size / 1.5f, 1e-3);
    EXPECT_NEAR(fill.x * Background::kFillPictureSize, 2 * size / 1.5f * 1080.0f / 1920.0f, 1e-3);

    // The level camera does not draw the background's layer, the background camera only that.
    renderer.Render();
    const auto& drawn = renderer.lastDrawn();
    // Four matches the fill plus the three background layers.
    ASSERT_EQ(drawn.size(), 4u);
    for (auto* r : drawn) EXPECT_EQ(r->gameObject()->layer(), 8);
}

TEST(CameraTemplates, RunnerCameraReadsItsSizes) {
    engine::Engine engine;
    engine::Screen screen(1080, 1920);
    ASSERT_NE(engine::Templates::Instantiate("Game/RunnerCamera"), nullptr);
    RunnerCamera* runner = RunnerCamera::instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->stopSize, 12.0f);
    EXPECT_EQ(runner->maxSize, 20.0f);
    EXPECT_NE(runner->camera.get(), nullptr);
    EXPECT_FALSE(runner->inited);
}

}  // namespace
