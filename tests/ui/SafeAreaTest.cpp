/*
 * Checks how a panel's anchors follow the usable part of the screen. Each test sets up a screen of
 * a given size, adds the component and reads the safe rectangle and the anchors, which are that
 * rectangle's edges divided by the screen size. Heights count from the bottom.
 */
#include "ui/SafeArea.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"

namespace {

// isLong is static and outlives each test's engine, so it is cleared before and after every test;
// a tall screen in one would otherwise affect the next.
class SafeAreaTest : public ::testing::Test {
protected:
    SafeAreaTest() { SafeArea::isLong = false; }
    ~SafeAreaTest() override { SafeArea::isLong = false; }
    engine::Engine engine;
};

TEST_F(SafeAreaTest, ATallScreenKeepsAStripFreeAtTheBottom) {
    // The screen must exist before the component is added, since the results are read without
    // running a frame.
    engine::Screen screen(1080, 2340);
    auto* area = engine::GameObject::Create("Panel")->AddComponent<SafeArea>();
    EXPECT_TRUE(SafeArea::isLong);
    engine::Rect r = SafeArea::GetSafeArea();
    EXPECT_FLOAT_EQ(r.x, 0.0f);
    EXPECT_FLOAT_EQ(r.y, 85.0f);
    EXPECT_FLOAT_EQ(r.width, 1080.0f);
    EXPECT_FLOAT_EQ(r.height, 2340.0f - 85.0f);
    engine::RectTransform* panel = area->panel.get();
    ASSERT_NE(panel, nullptr);
    // The bottom anchor is the reserved strip as a share of the height: 85 / 2340, about 0.036.
    // The other three edges stay at the screen's borders.
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 85.0f / 2340.0f);
    EXPECT_FLOAT_EQ(panel->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->anchorMax().y, 1.0f);
}

TEST_F(SafeAreaTest, ANineBySixteenScreenIsNotTall) {
    engine::Screen screen(1080, 1920);
    engine::GameObject::Create("Panel")->AddComponent<SafeArea>();
    EXPECT_FALSE(SafeArea::isLong);
    engine::Rect r = SafeArea::GetSafeArea();
    EXPECT_FLOAT_EQ(r.y, 0.0f);
    EXPECT_FLOAT_EQ(r.height, 1920.0f);
}

TEST_F(SafeAreaTest, ThePanelFollowsTheSystemSafeArea) {
    engine::Screen screen(1080, 1920);
    auto* area = engine::GameObject::Create("Panel")->AddComponent<SafeArea>();
    screen.SetSafeArea(engine::Rect(0.0f, 60.0f, 1080.0f, 1780.0f));  // a notch above, a bar below
    // The safe area changes after the panel was set up, and a frame has to pass before the panel
    // takes it over.
    engine.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(area->lastSafeArea.y, 60.0f);
    EXPECT_FLOAT_EQ(area->panel->anchorMin().y, 60.0f / 1920.0f);
    // The top edge is 60 + 1780 = 1840, which leaves 80 of the 1920 pixels free above the panel.
    EXPECT_FLOAT_EQ(area->panel->anchorMax().y, 1840.0f / 1920.0f);
}

}  // namespace
