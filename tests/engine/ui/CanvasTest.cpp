#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/platform/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

// Width and height are screen pixels; canvasWidth and canvasHeight are the expected size in canvas
// units.
struct MatchCase {
    const char* name;
    int width, height;
    float match;
    float canvasWidth, canvasHeight;
};

class CanvasMatch : public ::testing::TestWithParam<MatchCase> {};

// The reference 1080 x 1920 canvas keeps the full width on narrow screens (match width) and
// the full height on wider ones (match height).
TEST_P(CanvasMatch, CanvasSizeFollowsTheMatchRule) {
    const auto& c = GetParam();
    test::UiTestScene scene(c.width, c.height, c.match);
    Vector3 size = scene.canvas->size();
    EXPECT_NEAR(size.x, c.canvasWidth, 0.01f);
    EXPECT_NEAR(size.y, c.canvasHeight, 0.01f);
}

// The scale is screen over reference on the matched side, and the canvas size is the screen size
// divided by it. The tablet gives 2048 / 1920 = 1.0667, so its width is 1536 / 1.0667 = 1440; the
// half-size phone gives 0.5, so 540 becomes 1080.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasMatch,
                         ::testing::Values(MatchCase{"TallMatchWidth", 1080, 2340, 0.0f, 1080, 2340},
                                           MatchCase{"PhoneMatchHeight", 1080, 1920, 1.0f, 1080, 1920},
                                           MatchCase{"HalfSizePhone", 540, 960, 1.0f, 1080, 1920},
                                           MatchCase{"TabletMatchHeight", 1536, 2048, 1.0f, 1440, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasLayout, AnchoredWidgetsFollowTheCanvasWhenTheScreenChanges) {
    test::UiTestScene scene(1080, 1920, 1.0f);
    // A bar stuck to the top edge, 100 units high, full width.
    auto* bar = scene.Widget("TopBar", {}, {0, 100});
    // Anchors from 0 to 1 in x make the size delta an addition to the parent's width, so 0 means
    // full width. In y both anchors are 1, so 100 is the plain height.
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    // With the pivot on the top edge, anchored position 0 puts that edge, not the bar's middle, on
    // the top of the canvas.
    bar->SetPivot({0.5f, 1});
    bar->SetAnchoredPosition({0, 0});
    scene.canvas->Layout();
    Vector3 corners[4];
    bar->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 1920, 0.01f);  // upper-left at the top of the screen (pixels)
    EXPECT_NEAR(corners[2].x, 1080, 0.01f);

    scene.screen.SetSize(1536, 2048);  // tablet: canvas 1440 x 1920 units, 1.0667 px each
    scene.canvas->Layout();
    bar->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 2048, 0.01f);
    EXPECT_NEAR(corners[0].x, 0, 0.01f);
    EXPECT_NEAR(corners[2].x, 1536, 0.01f);
    // The anchored position is measured from the anchor in canvas units, so it stays 0 although
    // the edge moved from pixel 1920 to 2048.
    EXPECT_NEAR(bar->anchoredPosition().y, 0, 0.01f);
}

// A layer whose lower edge rises (a banner arrives) in the same frame as its window's page is
// laid out: a page sized before the layout pass has followed the layer lands where it would
// have landed a frame later, its top on the layer's top.
TEST(CanvasLayout, AWidgetPlacedBeforeTheLayoutFollowsItsParentsChangeLandsWhereItWouldAfter) {
    struct Step {
        const char* name;
        bool layoutFirst;
    };
    for (const Step step : {Step{"laid out first", true}, Step{"sized in the same frame", false}}) {
        test::UiTestScene scene(1080, 1920, 1.0f);
        RectTransform* layer = scene.Widget("Layer", {}, {}, nullptr, false);
        layer->SetAnchorMin({0, 0});
        layer->SetAnchorMax({1, 1});
        RectTransform* page = scene.Widget("Page", {}, {0, 1920}, layer->gameObject(), false);
        page->SetAnchorMin({0, 1});
        page->SetAnchorMax({1, 1});
        page->SetPivot({0.5f, 1});
        page->SetAnchoredPosition({0, 0});
        scene.canvas->Layout();

        layer->SetOffsetMin({0, 150, 0});
        if (step.layoutFirst) scene.canvas->Layout();
        EXPECT_NEAR(page->anchoredPosition().y, 0, 0.01f) << step.name;
        page->SetOffsetMin(page->offsetMin() - Vector3(0, 400, 0));  // the page grows downwards
        scene.canvas->Layout();

        Vector3 corners[4];
        page->GetWorldCorners(corners);
        EXPECT_NEAR(corners[1].y, 1920, 0.01f) << step.name;  // its top on the screen's top
        EXPECT_NEAR(corners[0].y, 1920 - 2320, 0.01f) << step.name;
        EXPECT_NEAR(page->anchoredPosition().y, 0, 0.01f) << step.name;
    }
}

class RaycastTest : public ::testing::Test {
protected:
    // Matching the width of 1080 gives a scale of 1, so canvas units and pixels have the same
    // length in these tests.
    test::UiTestScene scene{1080, 2340, 0.0f};
};

TEST_F(RaycastTest, TopmostWidgetComesFirst) {
    auto* back = scene.Widget("Back", {0, 0}, {600, 600});
    auto* front = scene.Widget("Front", {100, 0}, {200, 200});
    auto hits = scene.canvas->Raycast(scene.ScreenPoint({100, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->gameObject(), front->gameObject());
    EXPECT_EQ(hits[1]->gameObject(), back->gameObject());
    EXPECT_TRUE(scene.canvas->Raycast(scene.ScreenPoint({400, 400})).empty());
}

TEST_F(RaycastTest, RotatedAndScaledWidgetsHitWhereTheyAreDrawn) {
    auto* w = scene.Widget("Wide", {0, 0}, {400, 40});
    // Half scale turns 400 x 40 into 200 x 20, and the quarter turn leaves x within 10 and y
    // within 100 of the centre. (150, 0) would hit the widget with neither applied, and (0, 110)
    // one that is turned but not scaled.
    w->gameObject()->SetLocalRotation(90.0f);  // now tall and thin
    w->gameObject()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_TRUE(scene.canvas->Raycast(scene.ScreenPoint({150, 0})).empty());
    EXPECT_EQ(scene.canvas->Raycast(scene.ScreenPoint({0, 90})).size(), 1u);
    EXPECT_TRUE(scene.canvas->Raycast(scene.ScreenPoint({0, 110})).empty());
}

TEST_F(RaycastTest, LooksThroughNonTargetsGroupsAndMasks) {
    auto* back = scene.Widget("Back", {0, 0}, {600, 600});
    auto* label = scene.Widget("Label", {0, 0}, {600, 600}, nullptr, false);
    label->gameObject()->AddComponent<Text>();  // texts are not ray cast targets
    auto* faded = scene.Widget("Faded", {0, 0}, {300, 300});
    faded->gameObject()->AddComponent<AlphaGroup>()->blocksRaycasts = false;
    auto* inactive = scene.Widget("Inactive", {0, 0}, {300, 300});
    inactive->gameObject()->SetActive(false);
    // A child outside its masked parent's rectangle is clipped away.
    auto* viewport = scene.Widget("Viewport", {0, -500}, {200, 100}, nullptr, false);
    viewport->gameObject()->AddComponent<RectMask>();
    // Spans y -350 to -250 on the canvas, below the viewport's -550 to -450 band's opposite side,
    // so the probe at -290 is inside the child but outside the mask. It is also inside the
    // backdrop, whose lower edge is at -300.
    scene.Widget("Clipped", {0, 200}, {100, 100}, viewport->gameObject());

    auto hits = scene.canvas->Raycast(scene.ScreenPoint({0, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->gameObject(), back->gameObject());
    // The clipped child sits at (0, -300) on the canvas: only the backdrop is hit there.
    auto below = scene.canvas->Raycast(scene.ScreenPoint({0, -290}));
    ASSERT_EQ(below.size(), 1u);
    EXPECT_EQ(below[0]->gameObject(), back->gameObject());
}

TEST(CanvasDrawing, WidgetsDrawInHierarchyOrderWithGroupAlpha) {
    test::UiTestScene scene(1080, 1920, 1.0f);
    platform::NullRenderDevice device(1080, 1920);
    SceneRenderer renderer(scene.engine, device);
    auto* panel = scene.Widget("Panel", {0, 0}, {800, 800});
    panel->gameObject()->GetComponent<Image>()->sprite = "UI/Panel";
    panel->gameObject()->AddComponent<AlphaGroup>()->alpha = 0.5f;
    auto* child = scene.Widget("Child", {0, 0}, {100, 100}, panel->gameObject());
    child->gameObject()->GetComponent<Image>()->color = Color(1, 0, 0, 0.5f);
    renderer.Render();
    ASSERT_EQ(device.calls().size(), 2u);
    EXPECT_EQ(device.calls()[0].what, "UI/Panel");
    EXPECT_FLOAT_EQ(device.calls()[0].color.a, 0.5f);
    // The parent's group alpha multiplies the child's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(device.calls()[1].color.a, 0.25f);
    // The panel is centred at pixel 540 and 800 wide at scale 1, so its left edge is 540 - 400 =
    // 140.
    EXPECT_NEAR(device.calls()[0].rect.x, 140, 0.01f);
    EXPECT_NEAR(device.calls()[0].rect.width, 800, 0.01f);
}

}  // namespace
}  // namespace engine
