/*
 * Checks the layout helpers and the small scene components by building a few objects in code and
 * comparing the numbers that come out. Each test has its own engine, which must exist before the
 * first object is created. Some helpers are plain function calls whose result can be read at once,
 * and the adjusters also act without a frame. The transform repeater and the particle component do
 * their work while frames run, so those tests call RunFrames before checking.
 */
#include <gtest/gtest.h>

#include "camera/CanvasAdjuster.h"
#include "camera/LayoutRectAdjuster.h"
#include "camera/LayoutRectUtils.h"
#include "camera/SceneObjectUtils.h"
#include "camera/TransformRepeater.h"
#include "camera/UnscaledTimeParticle.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::RectTransform;
using engine::Vector3;

// Sets up a 200 by 100 rectangle inside a 1000 by 1000 parent. The pivot is off centre on purpose:
// it lies 50 from the left edge and 75 from the bottom, so code that assumed a centred pivot would
// give wrong corners.
class LayoutRectUtilsTest : public ::testing::Test {
protected:
    LayoutRectUtilsTest() {
        parent = engine::GameObject::Create("Parent")->AddComponent<RectTransform>();
        parent->SetSizeDelta({1000, 1000});
        rect = engine::GameObject::Create("Rect", parent->gameObject())->AddComponent<RectTransform>();
        rect->SetSizeDelta({200, 100});
        rect->SetPivot({0.25f, 0.75f});
    }
    // As a member it is built before the constructor body runs, which creates objects and needs a
    // live engine. The two pointers below are not owned by the fixture.
    engine::Engine engine;
    RectTransform* parent = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(LayoutRectUtilsTest, CornerPlacementPutsThatCornerAtThePoint) {
    struct Case {
        const char* name;
        void (*place)(RectTransform*, const Vector3&);
        int corner;  // world corner index: 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right
    } cases[] = {{"LeftBottom", &LayoutRectUtils::SetLeftBottomPosition, 0},
                 {"LeftTop", &LayoutRectUtils::SetLeftTopPosition, 1},
                 {"RightTop", &LayoutRectUtils::SetRightTopPosition, 2},
                 {"RightBottom", &LayoutRectUtils::SetRightBottomPosition, 3}};
    for (const auto& c : cases) {
        // Each case starts where the previous one left the rectangle, so the helpers must place it
        // absolutely. To put the lower-left corner at (30, -40), the pivot has to land at (30 +
        // 0.25 * 200, -40 + 0.75 * 100) = (80, 35).
        c.place(rect, {30, -40, 0});
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        EXPECT_NEAR(corners[c.corner].x, 30, 1e-3) << c.name;
        EXPECT_NEAR(corners[c.corner].y, -40, 1e-3) << c.name;
    }
    // The object's own position is its pivot, so no corner offset comes in here.
    LayoutRectUtils::SetPivotPosition(rect, {5, 6, 0});
    EXPECT_EQ(rect->gameObject()->localPosition(), Vector3(5, 6, 0));
}

TEST_F(LayoutRectUtilsTest, SetSizeGrowsAboutThePivot) {
    LayoutRectUtils::SetPivotPosition(rect, {0, 0, 0});
    Vector3 before[4];
    rect->GetWorldCorners(before);
    // Both sides grow by 200. The lower-left corner starts at (-50, -75) and must end at (-100,
    // -225).
    LayoutRectUtils::SetSize(rect, {400, 300});
    EXPECT_EQ(LayoutRectUtils::GetSize(rect), Vector3(400, 300, 0));
    Vector3 after[4];
    rect->GetWorldCorners(after);
    // The pivot stays: a quarter of the growth goes left, three quarters of it down.
    EXPECT_NEAR(after[0].x, before[0].x - 0.25f * 200, 1e-3);
    EXPECT_NEAR(after[0].y, before[0].y - 0.75f * 200, 1e-3);
    LayoutRectUtils::SetWidth(rect, 50);
    LayoutRectUtils::SetHeight(rect, 60);
    EXPECT_EQ(LayoutRectUtils::GetWidth(rect), 50);
    EXPECT_EQ(LayoutRectUtils::GetHeight(rect), 60);
    // A single value goes to the pivot and to both anchors, so the anchors collapse to one point.
    LayoutRectUtils::SetPivotAndAnchors(rect, {1, 0});
    EXPECT_EQ(rect->pivot(), Vector3(1, 0, 0));
    EXPECT_EQ(rect->anchorMin(), Vector3(1, 0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector3(1, 0, 0));
}

TEST(LayoutRectScreen, CameraCanvasRectComesOutTopDownAndOverlayHasNone) {
    engine::Engine engine;
    engine::Screen screen(1080, 1920);
    auto* camObj = engine::GameObject::Create("Camera");
    camObj->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(9.6f);
    auto* canvasObj = engine::GameObject::Create("Canvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvasObj->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    auto* r = engine::GameObject::Create("Panel", canvasObj)->AddComponent<RectTransform>();
    r->SetSizeDelta({200, 100});
    r->SetAnchoredPosition({100, 500});
    // No frame runs in this test, so the canvas is laid out by hand before any rectangle is read
    // from it.
    canvas->Layout();
    auto rect = LayoutRectUtils::GetScreenRect(r, canvas);
    ASSERT_TRUE(rect.has_value());
    // The panel's centre is 100 right of the screen's middle, at 640, so its left edge is at 540.
    EXPECT_NEAR(rect->x, 540 + 100 - 100, 0.05f);
    // The result counts y downwards from the top. A centre 500 above the middle is at 960 - 500 =
    // 460, and the top edge is 50 less, at 410.
    EXPECT_NEAR(rect->y, 960 - 500 - 50, 0.05f);
    EXPECT_NEAR(rect->width, 200, 0.05f);
    EXPECT_NEAR(rect->height, 100, 0.05f);
    // The camera stays assigned, so the render mode alone decides that there is no rectangle.
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    EXPECT_FALSE(LayoutRectUtils::GetScreenRect(r, canvas).has_value());
    EXPECT_FALSE(LayoutRectUtils::GetScreenRect(nullptr, canvas).has_value());
}

TEST(CanvasAdjusterTest, NarrowScreensMatchWidthOthersHeight) {
    // Width over height is about 0.46 for the first case, 0.5625 for the second, then 0.75 and
    // 1.33. The switch from matching width (0) to matching height (1) therefore lies between the
    // first two.
    struct Case {
        int w, h;
        float match;
    } cases[] = {{1080, 2340, 0}, {1080, 1920, 1}, {1536, 2048, 1}, {2048, 1536, 1}};
    for (const auto& c : cases) {
        engine::Engine engine;
        engine::Screen screen(c.w, c.h);
        auto* go = engine::GameObject::Create("Canvas");
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        // Neither of the expected values, so an adjuster that did nothing would fail on each
        // screen.
        scaler->matchWidthOrHeight = 0.5f;
        // The result is read without running a frame, so the adjuster has to work as it is added.
        // The screen and the scaler must be there before it.
        go->AddComponent<CanvasAdjuster>();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    }
}

TEST(LayoutRectAdjusterTest, PanelEndsAboveTheBanner) {
    engine::Engine engine;
    auto* parent = engine::GameObject::Create("Canvas")->AddComponent<RectTransform>();
    parent->SetSizeDelta({1080, 1920});
    auto* panel = engine::GameObject::Create("Panel", parent->gameObject())->AddComponent<RectTransform>();
    // With anchors stretched over the parent and a zero size delta, the panel fills the whole 1080
    // by 1920.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    panel->SetAnchoredPosition({0, 0});
    auto* adjuster = panel->gameObject()->AddComponent<LayoutRectAdjuster>();
    // Only the bottom edge moves up, which leaves 1920 - 150 = 1770 of height.
    adjuster->SetBanner(true, 150);
    EXPECT_EQ(panel->offsetMin(), Vector3(0, 150, 0));
    EXPECT_NEAR(panel->rect().height, 1770, 1e-3);
    // The height is still passed, but with the flag off it must not count, and the panel goes back
    // to full size.
    adjuster->SetBanner(false, 150);
    EXPECT_EQ(panel->offsetMin(), Vector3(0, 0, 0));
    EXPECT_EQ(panel->offsetMax(), Vector3(0, 0, 0));
}

TEST(SceneObjectUtilsTest, ChangesLayersOfTheWholeTree) {
    engine::Engine engine;
    auto* root = engine::GameObject::Create("Level");
    auto* child = engine::GameObject::Create("Node", root);
    auto* grandchild = engine::GameObject::Create("Icon", child);
    EXPECT_TRUE(SceneObjectUtils::ChangeLayersRecursively(root, "Manual"));
    for (auto* o : {root, child, grandchild}) EXPECT_EQ(o->layer(), SceneObjectUtils::NameToLayer("Manual"));
    // An unknown layer name is refused as a whole: the call returns false and the objects keep the
    // layer they had.
    EXPECT_FALSE(SceneObjectUtils::ChangeLayersRecursively(root, "NoSuchLayer"));
    EXPECT_EQ(grandchild->layer(), SceneObjectUtils::NameToLayer("Manual"));
    EXPECT_FALSE(SceneObjectUtils::ChangeLayersRecursively(nullptr, "UI"));
}

TEST(TransformRepeaterTest, CopiesWorldPoseAfterTheFrame) {
    engine::Engine engine;
    auto* target = engine::GameObject::Create("Target");
    auto* follower = engine::GameObject::Create("Label");
    auto* rep = follower->AddComponent<TransformRepeater>();
    rep->target = target;
    target->SetPosition({3, 4, 0});
    target->SetLocalRotation(30);
    target->SetLocalScale({2, 2, 1});
    // Setting the target copies nothing by itself; the pose arrives during a frame.
    engine.RunFrames(1);
    EXPECT_EQ(follower->position(), Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(follower->rotation(), 30);
    EXPECT_EQ(follower->localScale(), Vector3::One());  // scale only when asked
    rep->repeatLocalScale = true;
    // Destruction takes effect at the end of a frame, so it is the second of the next two frames
    // that meets the missing target.
    engine::GameObject::Destroy(target);
    engine.RunFrames(2);  // a target that is gone: nothing happens
    EXPECT_EQ(follower->position(), Vector3(3, 4, 0));
}

TEST(UnscaledTimeParticleTest, EffectsRunWhileTheGameIsPaused) {
    engine::Engine engine;
    auto* scaled = engine::GameObject::Create("Scaled")->AddComponent<engine::ParticleSystem>();
    auto* paused = engine::GameObject::Create("Unscaled");
    auto* ps = paused->AddComponent<engine::ParticleSystem>();
    paused->AddComponent<UnscaledTimeParticle>();
    for (auto* p : {scaled, ps}) {
        // At 60 particles a second, 30 frames make half a second and about 30 particles. The
        // lifetime of ten seconds keeps them from expiring before the count.
        p->rateOverTime = 60;
        p->lifetimeMin = p->lifetimeMax = 10;
    }
    engine::Time::SetTimeScale(0);
    engine.RunFrames(30);
    // The time scale is set through a static call, not on this engine, so it is put back to 1
    // before the checks.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_NEAR(ps->particleCount(), 30, 2);
}

}  // namespace
