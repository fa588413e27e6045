/*
 * Feeds fingers, mouse and keys by hand into an engine with one panel on a canvas, and checks the
 * touches, taps, drags and zooms that TouchManager makes of them. Frame() applies the input and
 * runs one engine frame, during which the connected handlers append gestures to the fixture's
 * lists; the tests read those lists afterwards. The mouse tests reuse the same fixture with the
 * touch device switched off. The last test runs without a canvas or event system.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Connection.h"
#include "engine/EngineTestSupport.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestScene.h"
#include "input/TouchManager.h"

using engine::InputState;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector3;

namespace {

// A 1080 x 1920 screen (tap radius 1920 / 50 = 38.4 px) with one 400 x 200 panel whose screen
// rectangle is x 340..740, y 1460..1660; input fed by hand, one frame at a time.
class TouchManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The panel's centre is at 540 + 0, 960 + 600 = (540, 1560) on the screen; half its size
        // to each side gives the rectangle above.
        panel = scene.Widget("Panel", {0, 600}, {400, 200})->gameObject();
        manager = &TouchManager::instance();
        // Set through a static call and switched off by other tests, so each test chooses it anew.
        TouchManager::SetTouchDevice(true);
        // The events are static while the handlers capture this fixture, so the links are kept in
        // a group that the fixture owns.
        connections.Add(TouchManager::OnTap.Add([this](const TapGesture& g) { taps.push_back(g); }));
        connections.Add(TouchManager::OnDrag.Add([this](const DragGesture& g) { drags.push_back(g); }));
        connections.Add(TouchManager::OnZoom.Add([this](const ZoomGesture& g) { zooms.push_back(g); }));
    }

    // Empties the drags and zooms first, so they hold this frame's gestures only. Taps are kept
    // across frames: a test that expects several rounds of them has to clear the list itself.
    void Frame(const std::function<void(InputState&)>& feed = {}) {
        drags.clear();
        zooms.clear();
        enginetest::StepFrames(scene.engine, input, 1, feed);
    }
    std::vector<TouchPhase> ScenePhases() const {
        std::vector<TouchPhase> out;
        for (auto& t : TouchManager::sceneTouches()) out.push_back(t.phase);
        return out;
    }

    // Declared first and so destroyed last, after the connections; panel is a plain pointer to an
    // object in this scene.
    engine::test::UiTestScene scene;
    InputState input;
    engine::GameObject* panel = nullptr;
    TouchManager* manager = nullptr;
    engine::ConnectionGroup connections;
    std::vector<TapGesture> taps;
    std::vector<DragGesture> drags;  // of the last frame
    std::vector<ZoomGesture> zooms;  // of the last frame
};

// One finger's course and whether it counts as a tap. The last point of the path is also where the
// finger is released, so the path must not be empty.
struct TapCase {
    const char* name;
    std::vector<Vector3> path;  // positions of the finger's frames after the press at (100, 100)
    bool cancel;
    bool tap;
};

TEST_F(TouchManagerTest, TapsAreReleasesWithinAFiftiethOfTheScreenHeight) {
    const Vector3 down(100, 100);
    // The radius is 38.4 px: 138 is 38 px from the press and still a tap, 140 is 40 px away and is
    // not. Leaving the radius once spoils the tap even if the finger comes back, while 300 frames
    // in place do not, so there is no time limit.
    const TapCase cases[] = {
        {"in place", {down}, false, true},
        {"long press", std::vector<Vector3>(300, down), false, true},
        {"wobble and back", {{130, 100}, {100, 120}, {100, 100}}, false, true},
        {"just inside", {{138, 100}}, false, true},
        {"away and back", {{140, 100}, {100, 100}}, false, false},
        {"released far away", {{100, 100}, {100, 200}}, false, false},
        {"canceled", {down}, true, false},
    };
    for (const auto& c : cases) {
        taps.clear();
        Frame([&](InputState& in) { in.FingerDown(0, down); });
        for (const auto& p : c.path) Frame([&](InputState& in) { in.FingerMove(0, p); });
        Frame([&](InputState& in) {
            if (c.cancel)
                in.FingerCancel(0);
            else
                in.FingerUp(0, c.path.back());
        });
        // A frame without input lets the lifted finger drop out before the next case presses id 0
        // again.
        Frame();
        // Fatal on a mismatch, because taps[0] is read below.
        ASSERT_EQ(taps.size(), c.tap ? 1u : 0u) << c.name;
        if (c.tap) {
            EXPECT_EQ(taps[0].downPos, down) << c.name;
            EXPECT_EQ(taps[0].touch.phase, TouchPhase::Began) << c.name;  // the record made at the press
        }
    }
}

TEST_F(TouchManagerTest, FingersThatLandOnAWidgetNeverBelongToTheScene) {
    const Vector3 onPanel(540, 1560), scenePoint(540, 500);
    // The press decides who owns the finger: this one is listed among the touches but not among
    // the scene's.
    Frame([&](InputState& in) { in.FingerDown(0, onPanel); });
    EXPECT_EQ(TouchManager::touches().size(), 1u);
    EXPECT_TRUE(TouchManager::sceneTouches().empty());
    // Runs y from 1500 down to 500. The first step is still on the panel, whose lower edge is at
    // 1460; from 1400 on the finger is over the bare scene and still does not become a scene
    // touch.
    for (float y = 1500; y > 400; y -= 100) Frame([&](InputState& in) { in.FingerMove(0, {540, y}); });
    Frame([&](InputState& in) { in.FingerUp(0, scenePoint); });
    EXPECT_TRUE(TouchManager::sceneTouches().empty());
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(drags.empty());

    // The other way round: a scene touch stays one when it slides over the panel.
    Frame([&](InputState& in) { in.FingerDown(1, scenePoint); });
    // The whole jump of 1060 px is made in one frame, and the drag reports it as a single delta.
    Frame([&](InputState& in) { in.FingerMove(1, onPanel); });
    EXPECT_EQ(ScenePhases(), std::vector<TouchPhase>{TouchPhase::Moved});
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].dragDelta, onPanel - scenePoint);
}

TEST_F(TouchManagerTest, DragsEveryFrameOfASingleTouchWithItsMovement) {
    // The frame of the press already reports a drag, so a listener hears of the touch from its
    // start.
    Frame([](InputState& in) { in.FingerDown(0, {200, 200}); });
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].dragDelta, Vector3::Zero());  // the first frame has no movement
    Frame([](InputState& in) { in.FingerMove(0, {230, 180}); });
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].dragDelta, Vector3(30, -20, 0));
    EXPECT_EQ(drags[0].touch.phase, TouchPhase::Moved);
    Frame();  // stationary: still a drag, of nothing
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].dragDelta, Vector3::Zero());
    // The release frame carries its own movement, 240 - 230 = 10; only the frame after it is
    // without a drag.
    Frame([](InputState& in) { in.FingerUp(0, {240, 180}); });
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].touch.phase, TouchPhase::Ended);
    EXPECT_EQ(drags[0].dragDelta, Vector3(10, 0, 0));
    Frame();
    EXPECT_TRUE(drags.empty());
}

TEST_F(TouchManagerTest, TwoFingersZoomAndPanAndAThirdStopsTheGesture) {
    // Two fingers landing in one frame make a zoom of 0 at once, and no drag beside it.
    Frame([](InputState& in) {
        in.FingerDown(0, {400, 800});
        in.FingerDown(1, {600, 800});
    });
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].zoomDelta, 0.0f);
    EXPECT_TRUE(drags.empty());
    // The midpoint goes from (500, 800) to (500, 810), which is the pan. Each finger's own
    // movement is reported as well.
    Frame([](InputState& in) {
        in.FingerMove(0, {350, 810});
        in.FingerMove(1, {650, 810});
    });
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_FLOAT_EQ(zooms[0].zoomDelta, 100.0f);  // 300 apart, was 200
    EXPECT_EQ(zooms[0].center, Vector3(500, 810, 0));
    EXPECT_EQ(zooms[0].panDelta, Vector3(0, 10, 0));
    EXPECT_EQ(zooms[0].dragDeltas[0], Vector3(-50, 10, 0));
    EXPECT_EQ(zooms[0].touches[1].fingerId, 1);

    Frame([](InputState& in) { in.FingerDown(2, {500, 300}); });
    EXPECT_TRUE(zooms.empty());
    EXPECT_TRUE(drags.empty());
    // Three touches are still listed in this frame, one of them ending, so there is no zoom yet.
    Frame([](InputState& in) { in.FingerUp(0, {350, 810}); });
    EXPECT_TRUE(zooms.empty());  // the lifted finger still counts in its last frame
    // Fingers 1 and 2 are now the pair. The arrays follow the order of the touches, not the finger
    // ids, so index 1 is finger 2 and its delta is 200 - 300 = -100.
    Frame([](InputState& in) { in.FingerMove(2, {500, 200}); });
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].touches[0].fingerId, 1);
    EXPECT_EQ(zooms[0].touches[1].fingerId, 2);
    EXPECT_EQ(zooms[0].dragDeltas[1], Vector3(0, -100, 0));
}

TEST_F(TouchManagerTest, APinchAddsUpToTheChangeOfDistance) {
    float zoom = 0.0f;
    Vector3 pan;
    int frames = 0;
    // The script runs its frames without Frame(), so this test adds up the gestures in a handler
    // of its own.
    engine::ScopedConnection c = TouchManager::OnZoom.Add([&](const ZoomGesture& g) {
        zoom += g.zoomDelta;
        pan += g.panDelta;
        ++frames;
    });
    engine::InputScript script;
    script.FingerDown(0, {400, 900}).FingerDown(1, {600, 900}).Wait();
    // The fingers end 900 - 200 = 700 apart, at equal height. The eight deltas add up to the whole
    // change only if each is measured from the frame before.
    script.FingersMove({{0, {200, 1000}}, {1, {900, 1000}}}, 8);
    script.FingerUp(0).FingerUp(1).Wait(2);
    script.Play(input, [&] { scene.engine.RunFrames(1); });
    EXPECT_NEAR(zoom, 700.0f - 200.0f, 1e-2);
    EXPECT_NEAR(pan.x, 50.0f, 1e-3);  // midpoint 500 -> 550
    EXPECT_NEAR(pan.y, 100.0f, 1e-3);
    // The second frame of the final wait has no fingers left and adds nothing.
    EXPECT_EQ(frames, 10);  // landing, eight moves, lifting
    EXPECT_TRUE(taps.empty());
}

// Without a touch screen the mouse is finger 0; Left Alt before the press adds finger 1
// mirrored about the Alt point, and Left Shift moves that point with the mouse.
class MouseEmulationTest : public TouchManagerTest {
protected:
    // The base turns the touch device on, so it has to run before this switches it off.
    void SetUp() override {
        TouchManagerTest::SetUp();
        TouchManager::SetTouchDevice(false);
    }
    // Moves the mouse and, if a button is given, changes it in the same frame. With the default of
    // -1 the button stays as it was, so a held one remains held.
    void Mouse(Vector3 p, int button = -1, bool down = false) {
        Frame([&](InputState& in) {
            in.MouseMove(p);
            if (button >= 0) in.MouseButton(button, down);
        });
    }
    std::vector<std::pair<int, Vector3>> Fingers() const {
        std::vector<std::pair<int, Vector3>> out;
        for (auto& t : TouchManager::touches()) out.emplace_back(t.fingerId, t.position);
        return out;
    }
    // Covers all touches, unlike ScenePhases(), which leaves out those that began on a widget.
    std::vector<TouchPhase> Phases() const {
        std::vector<TouchPhase> out;
        for (auto& t : TouchManager::touches()) out.push_back(t.phase);
        return out;
    }
};

TEST_F(MouseEmulationTest, TheButtonIsOneFinger) {
    Mouse({100, 100});
    EXPECT_TRUE(TouchManager::touches().empty());
    Mouse({100, 100}, 0, true);
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    Mouse({100, 100});  // held: Moved even when the mouse stands still
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Moved});
    EXPECT_EQ(TouchManager::touches()[0].deltaPosition, Vector3::Zero());  // only id, position, phase
    // Released 10 px from the press, within the tap radius, so it counts as a tap.
    Mouse({110, 100}, 0, false);
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_EQ(taps.size(), 1u);
    Mouse({110, 100});
    EXPECT_TRUE(TouchManager::touches().empty());
}

TEST_F(MouseEmulationTest, AltMakesASecondFingerMirroredAboutWhereItWasPressed) {
    // The mouse has to be here before Alt goes down, since its position at that moment becomes the
    // mirror point.
    Mouse({500, 500});
    Frame([](InputState& in) { in.Key(KeyCode::LeftAlt, true); });
    Mouse({600, 500});
    Mouse({600, 500}, 0, true);
    using F = std::vector<std::pair<int, Vector3>>;
    // Finger 1 is at twice the Alt point minus the mouse: 2 * 500 - 600 = 400.
    EXPECT_EQ(Fingers(), (F{{0, {600, 500}}, {1, {400, 500}}}));
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
    Mouse({700, 520});
    EXPECT_EQ(Fingers(), (F{{0, {700, 520}}, {1, {300, 480}}}));
    ASSERT_EQ(zooms.size(), 1u);
    // The fingers were 200 apart and are now 400 by 40 apart, about 402, so the zoom is near 202.
    // Mirroring keeps their midpoint on the Alt point, hence no pan.
    EXPECT_GT(zooms[0].zoomDelta, 190.0f);
    EXPECT_EQ(zooms[0].panDelta, Vector3::Zero());

    // Shift: both fingers follow the mouse, their distance stays.
    Frame([](InputState& in) { in.Key(KeyCode::LeftShift, true); });
    // The mouse moves by (50, 20) and takes the Alt point to (550, 520), which puts finger 1 at
    // (1100 - 750, 1040 - 540) = (350, 500).
    Mouse({750, 540});
    EXPECT_EQ(Fingers(), (F{{0, {750, 540}}, {1, {350, 500}}}));
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_NEAR(zooms[0].zoomDelta, 0.0f, 1e-3);
    EXPECT_EQ(zooms[0].panDelta, Vector3(50, 20, 0));
    Frame([](InputState& in) { in.Key(KeyCode::LeftShift, false); });

    // Alt while the button is held changes nothing; the release ends finger 0 only and disarms.
    Frame([](InputState& in) { in.Key(KeyCode::LeftAlt, false); });
    EXPECT_EQ(Fingers().size(), 2u);
    Mouse({750, 540}, 0, false);
    EXPECT_EQ(Fingers(), (F{{0, {750, 540}}}));
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    // Alt is up and the earlier release disarmed the second finger, so a new press gives one
    // finger again.
    Mouse({750, 540}, 0, true);
    EXPECT_EQ(Fingers().size(), 1u);
}

TEST_F(MouseEmulationTest, ReleasingAltBeforeThePressDisarms) {
    Frame([](InputState& in) { in.Key(KeyCode::LeftAlt, true); });
    Frame([](InputState& in) { in.Key(KeyCode::LeftAlt, false); });
    Mouse({300, 300}, 0, true);
    EXPECT_EQ(Fingers().size(), 1u);
}

// The emulated second finger vanishes without ending, so its tap stays pending; the next
// press of that finger id replaces it (a stale record would put the tap far away).
TEST_F(MouseEmulationTest, ANewPressReplacesATapThatNeverEnded) {
    Mouse({500, 500});
    Frame([](InputState& in) { in.Key(KeyCode::LeftAlt, true); });
    Mouse({600, 500}, 0, true);  // finger 1 lands at (400, 500)
    // Finger 0 is released where it was pressed and taps. Finger 1 just disappears, without an
    // Ended phase.
    Mouse({600, 500}, 0, false);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].touch.fingerId, 0);
    // Real fingers are read from here on, so that id 1 can be pressed again.
    TouchManager::SetTouchDevice(true);
    taps.clear();
    Frame([](InputState& in) { in.FingerDown(1, {100, 1000}); });
    // Measured from the old record at (400, 500) this release would be some 583 px away, far
    // outside the tap radius.
    Frame([](InputState& in) { in.FingerUp(1, {100, 1000}); });
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].downPos, Vector3(100, 1000, 0));
}

TEST_F(TouchManagerTest, WidgetQueriesUseTheEventSystem) {
    // The z of 7 has no effect on the hit.
    EXPECT_TRUE(TouchManager::IsPointerOverUIObject({540, 1560, 7}));
    EXPECT_FALSE(TouchManager::IsPointerOverUIObject({540, 500}));
    auto hits = TouchManager::GetUIObjectUnderPointer({540, 1560});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object, panel);
    // Without an argument the queries use the mouse position, here inside the panel, even while
    // the touch device is on.
    Frame([](InputState& in) { in.MouseMove({700, 1600}); });
    EXPECT_TRUE(TouchManager::IsPointerOverUIObject());
    EXPECT_EQ(TouchManager::GetUIObjectUnderPointer().size(), 1u);
}

TEST_F(TouchManagerTest, PressesReachButtonsThroughTheEventSystem) {
    int clicks = 0;
    auto* button = panel->AddComponent<engine::Button>();
    button->OnClick += [&] { ++clicks; };
    Frame([](InputState& in) { in.FingerDown(0, {540, 1560}); });
    Frame([](InputState& in) { in.FingerUp(0, {540, 1560}); });
    // The second click comes from the mouse, also on the panel, so the button must respond in both
    // modes.
    TouchManager::SetTouchDevice(false);
    Frame([](InputState& in) {
        in.MouseMove({600, 1500});
        in.MouseButton(0, true);
        in.MouseButton(0, false);  // both in one frame: still a click
    });
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchManagerTest, OneManagerForTheRunThatSurvivesScenes) {
    EXPECT_EQ(manager->gameObject()->name(), "TouchManager");
    EXPECT_TRUE(manager->gameObject()->persistent());
    EXPECT_EQ(&TouchManager::instance(), manager);
    auto* second = engine::GameObject::Create("Other")->AddComponent<TouchManager>();
    EXPECT_EQ(&TouchManager::instance(), manager);
    // Destroying is deferred, so the flush below is what removes the object. The manager pointer
    // must not be followed after that.
    engine::GameObject::Destroy(manager->gameObject());
    scene.engine.FlushDestroyed();
    // The component added by hand does not move up when the first manager goes.
    EXPECT_NE(&TouchManager::instance(), second);  // a fresh one is made on demand
}

// No UiTestScene here, so there is no event system: the queries must answer "nothing hit" and not
// fail.
TEST(TouchManagerWithoutEventSystem, NoWidgetIsEverHit) {
    engine::Engine engine;
    EXPECT_FALSE(TouchManager::IsPointerOverUIObject({10, 10}));
    EXPECT_TRUE(TouchManager::GetUIObjectUnderPointer({10, 10}).empty());
}

}  // namespace
