// The editor's objects under a finger and the mouse, through the touch manager and the event
// system as the game feeds them: node drags in grid steps, taps, paths bent into carried bends,
// the plane panned, the camera zoomed by the wheel and by a pinch, a drag that keeps to its own
// finger, presses in a pick and presses on a widget, and the enemy marker of an object node.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "camera/EditorCamera.h"
#include "editor/ConnectionLine.h"
#include "editor/ConnectionPoint.h"
#include "editor/EditorBack.h"
#include "editor/EditorNodeWrapper.h"
#include "engine/Connection.h"
#include "engine/platform/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/CircleCollider.h"
#include "engine/render/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/TouchManager.h"

using engine::Vector3;

namespace {
using editortest::N;

// begin 1 at the origin -> end 2 at world (4, 0); a free object node 3 at world (-4, 4).
const std::string kLevel = N(1, "b", 0, 0, {2}) + "," + N(2, "e", 4, 0, {}) + "," + N(3, "o", -4, -4, {0});

// Shared fixture: a hand-built camera and background plane around the editor that the base class
// opens. Input goes through a real InputState, so a press takes the path from touch manager or
// event system to the object under it, and no handler is called directly. Tests name places in
// world units and convert them with ScreenOf before feeding them.
class EditorWrappersTest : public editortest::EditorTest {
protected:
    void SetUp() override {
        // The history and the grid step are statics of LevelEditor, so they carry over from one
        // test to the next. Both are put to known values before anything is opened.
        LevelEditor::history = EditorHistory();
        LevelEditor::gridStep = 1.0f;
        TouchManager::instance();  // first, so it reads the input before the editor's objects
        TouchManager::SetTouchDevice(false);
        engine::GameObject* cam = engine::GameObject::Create("EditorCamera");
        // The camera at z -10 looks along +z onto the nodes near z 0. Size 10 is half the visible
        // height, so 1920 px show 20 units, which is the 96 px a unit used throughout these tests.
        cam->SetPosition(Vector3(0, 0, -10));
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(10.0f);
        camera = cam->AddComponent<EditorCamera>();
        engine::GameObject* plane = engine::GameObject::Create("Back");
        // The plane lies far behind the nodes and paths, so a press reaches it where nothing
        // nearer takes it. Its box has no depth and is wide enough that the pans and zooms here
        // stay over it.
        plane->SetPosition(Vector3(0, 0, 50));
        plane->AddComponent<engine::BoxCollider>()->size = Vector3(100000, 100000, 0);
        back = plane->AddComponent<EditorBack>();
    }
    void TearDown() override {
        // A case may have set a half step or switched to touch. Both are statics and would change
        // how the next test's drags are read, so they go back before the base class tears down.
        LevelEditor::gridStep = 1.0f;
        TouchManager::SetTouchDevice(false);
        EditorTest::TearDown();
    }
    // Opens the common level and joins the plane to the editor. Without the subscription a press
    // on the plane would still pan, but the editor would not hear of it, so it would neither
    // deselect nor end a pick. The closing frame lets the new objects run once before the first
    // press.
    void OpenLevel() {
        Open(kLevel);
        links += back->OnPointerDownEvent.Add([this] { editor->OnBackPointerDown(); });
        Frame();
    }

    // One game frame. BeginFrame comes first, so that what `feed` adds belongs to this frame, and
    // the tick then reads it. A button pressed earlier stays held through frames that only move
    // the mouse, which the drags below depend on. Without a `feed` the frame passes with no new
    // input.
    void Frame(const std::function<void(engine::InputState&)>& feed = {}) {
        input.BeginFrame();
        if (feed) feed(input);
        engine.Tick(1.0f / 60.0f);
    }
    // 96 px a world unit at size 10 on 1920 px; lower-left origin.
    Vector3 ScreenOf(Vector3 world) const { return camera->camera->WorldToScreenPoint(world); }
    // The move and the press share one frame, so the press lands at `screen` and not where the
    // pointer was left by an earlier step.
    void MouseDown(Vector3 screen) {
        Frame([screen](engine::InputState& in) {
            in.MouseMove(screen);
            in.MouseButton(0, true);
        });
    }
    // The held mouse moved to `screen` over `frames` frames.
    void MouseTo(Vector3 from, Vector3 to, int frames = 4) {
        // Starts at 1 because the pointer is already at `from`, and ends at i == frames, which
        // gives `to` itself. With 4 frames the points lie at 1/4, 2/4, 3/4 and 4/4 of the way. The
        // cast keeps the division from being a whole-number one, which would give 0 until the last
        // frame.
        for (int i = 1; i <= frames; ++i) {
            const Vector3 at = from + (to - from) * (static_cast<float>(i) / frames);
            Frame([at](engine::InputState& in) { in.MouseMove(at); });
        }
    }
    // The release gets its own frame and an idle one follows, so that work left for the frame
    // after the release is finished when a test checks the result.
    void MouseUp() {
        Frame([](engine::InputState& in) { in.MouseButton(0, false); });
        Frame();
    }
    // A whole press, move and release. Both ends are turned into pixels before the first move, so
    // a camera that pans during the drag does not shift the target. With equal points the pointer
    // stays still for four frames, and the tests use that as a tap.
    void MouseDrag(Vector3 fromWorld, Vector3 toWorld) {
        MouseDown(ScreenOf(fromWorld));
        MouseTo(ScreenOf(fromWorld), ScreenOf(toWorld));
        MouseUp();
    }
    // Dereferences without a check, so the id must belong to a live node that carries a wrapper.
    EditorNodeWrapper& W(int id) { return *Live(id)->gameObject()->GetComponent<EditorNodeWrapper>(); }
    Vector3 World(int id) { return Live(id)->gameObject()->position(); }

    // As members these are built before SetUp runs and destroyed after TearDown, so the screen,
    // event system and input are there for as long as the objects that read them in a test.
    // `camera` and `back` are plain pointers to components and own nothing.
    engine::Screen screen;
    engine::EventSystem events;
    engine::InputState input;
    EditorCamera* camera = nullptr;
    EditorBack* back = nullptr;
    engine::ConnectionGroup links;
};

// One drag of node 2. `move` is an offset, while `landed` is an absolute world position, so a case
// whose node stays put has (4, 0) there.
struct NodeDragCase {
    const char* name;
    float gridStep;
    Vector3 move;    // world units the finger moves
    Vector3 landed;  // where the end node (from 4, 0) ends up
};

// googletest finds this overload by argument type and prints the case's name in a failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const NodeDragCase& c, std::ostream* os) { *os << c.name; }

class NodeDragTest : public EditorWrappersTest, public ::testing::WithParamInterface<NodeDragCase> {};

// Follows one drag through its events, the live node, the record and the path into the node. A
// drag too short for a grid step has to count as a tap, so each case checks both outcomes with the
// same lines.
TEST_P(NodeDragTest, SnapsToTheGridAndWritesTheRecordOnRelease) {
    const NodeDragCase& c = GetParam();
    // Replaces the step of 1 from SetUp before the level is opened and the drag begins.
    LevelEditor::gridStep = c.gridStep;
    OpenLevel();
    int drags = 0, releases = 0, taps = 0;
    links += W(2).OnDrag.Add([&](EditorNodeWrapper&) { ++drags; });
    links += W(2).OnRelease.Add([&](EditorNodeWrapper&) { ++releases; });
    links += W(2).OnTap.Add([&](EditorNodeWrapper&) { ++taps; });
    MouseDrag(Vector3(4, 0, 0), Vector3(4, 0, 0) + c.move);
    // Exact comparison is fine here: `landed` holds literals from the table, not computed
    // positions.
    const bool moved = c.landed.x != 4 || c.landed.y != 0;
    EXPECT_FLOAT_EQ(World(2).x, c.landed.x);
    EXPECT_FLOAT_EQ(World(2).y, c.landed.y);
    EXPECT_FLOAT_EQ(Rec(2)->x, c.landed.x);
    // Record y counts downwards and world y upwards, so a node that lands at world y 1 is stored
    // with y -1.
    EXPECT_FLOAT_EQ(Rec(2)->y, -c.landed.y);
    EXPECT_EQ(releases, 1);
    // OnDrag follows the node's steps and not the pointer: when the pointer moves 0.4 of a step
    // and the node stays, no drag is reported at all.
    EXPECT_EQ(drags > 0, moved);
    // The release fires in both cases, but the tap fires only if the node did not change place, so
    // a drag does not also act as a tap.
    EXPECT_EQ(taps, moved ? 0 : 1);
    EXPECT_EQ(editor->selectedNode.get(), &W(2));
    // The path into it follows the node.
    ASSERT_TRUE(Live(1)->pathes[0]);
    // A path stops short of its target by the node's inDistanceX. For a node that landed at x 5
    // the end is expected near 5 - inDistanceX. The tolerance leaves room for a path that comes in
    // at a slant, as the node may also have moved in y.
    EXPECT_NEAR(Live(1)->pathes[0]->worldToPos.x, c.landed.x - Live(2)->inDistanceX, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NodeDragTest,
    ::testing::Values(NodeDragCase{"WholeSteps", 1.0f, {1.4f, 0.6f, 0}, {5, 1, 0}},
                      NodeDragCase{"UnderHalfAStepStays", 1.0f, {0.4f, -0.4f, 0}, {4, 0, 0}},
                      NodeDragCase{"HalvesGoToTheEvenStep", 1.0f, {0.5f, 1.5f, 0}, {4, 2, 0}},
                      NodeDragCase{"HalfSteps", 0.5f, {0.3f, 0.8f, 0}, {4.5f, 1, 0}},
                      NodeDragCase{"UnderAQuarterStays", 0.5f, {0.2f, 0.2f, 0}, {4, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorWrappersTest, TheFrameTheFingerLiftsStillMovesTheNode) {
    OpenLevel();
    MouseDown(ScreenOf(Vector3(4, 0, 0)));
    // Brings the node to y -1 with the button still held, so a drag that ended without reading the
    // last move would leave it there and not at -3.
    MouseTo(ScreenOf(Vector3(4, 0, 0)), ScreenOf(Vector3(4, -1, 0)), 2);
    // The last move and the release arrive in one frame.
    const Vector3 lift = ScreenOf(Vector3(4, -3, 0));
    Frame([lift](engine::InputState& in) {
        in.MouseMove(lift);
        in.MouseButton(0, false);
    });
    Frame();
    Frame();
    // The wrapper has let go, and both the node and its record hold the position of the lift
    // frame, with y mirrored in the record.
    EXPECT_FALSE(W(2).down);
    EXPECT_FLOAT_EQ(World(2).y, -3.0f);
    EXPECT_FLOAT_EQ(Rec(2)->y, 3.0f);
}

TEST_F(EditorWrappersTest, APathDraggedSidewaysGetsACarriedBendAndAShortPressOnlyDeselects) {
    OpenLevel();
    MouseDrag(Vector3(4, 0, 0), Vector3(4, 0, 0));  // selects node 2
    ASSERT_EQ(editor->selectedNode.get(), &W(2));
    // The pointer moves 0.3 in each direction, too little to make a bend. The graph stays as it
    // was, and the press on the path has still dropped the selection of node 2.
    MouseDrag(Vector3(2, 0, 0), Vector3(2.3f, 0.3f, 0));
    EXPECT_EQ(Graph(), "1:b>2 2:e> 3:o>0");
    EXPECT_EQ(editor->selectedNode.get(), nullptr);

    // The same press point with a longer drag. The path is split and the new bend stays under the
    // pointer until release: (2.2, 2.8) snaps to (2, 3), stored as y -3. The bend gets id 4, the
    // next after 3, and sits between 1 and 2.
    MouseDrag(Vector3(2, 0, 0), Vector3(2.2f, 2.8f, 0));
    EXPECT_EQ(Graph(), "1:b>4 2:e> 3:o>0 4:t>2");
    EXPECT_FLOAT_EQ(Rec(4)->x, 2);
    EXPECT_FLOAT_EQ(Rec(4)->y, -3);
    // The link from 1 now leads into a bend, and such a link carries no arrow. The arrow belongs
    // to the stretch that reaches the end node.
    EXPECT_EQ(Rec(1)->nextNodes[0].pathEndType, PathEndType::None);
}

TEST_F(EditorWrappersTest, ThePlaneFollowsTheFingerAndAPressOnItEndsAPick) {
    OpenLevel();
    // Node 2 is selected first, so the press on the plane has a selection to clear as well as a
    // pick to end.
    MouseDrag(Vector3(4, 0, 0), Vector3(4, 0, 0));
    editor->StartNodePick(NodePickMode::First);
    MouseDown(ScreenOf(Vector3(-3, -5, 0)));
    // Checked between press and release: the pick and the selection end on the press itself,
    // without waiting for the finger to lift or move.
    EXPECT_EQ(editor->nodePickMode, NodePickMode::None);
    EXPECT_EQ(editor->selectedNode.get(), nullptr);
    // Taken before the pan starts, since ScreenOf depends on where the camera is.
    const Vector3 from = ScreenOf(Vector3(-3, -5, 0));
    // 96 and 192 px are 1 and 2 units. For the plane to follow the finger right and up, the camera
    // has to go left and down, to (-1, -2). One finger leaves the zoom alone.
    MouseTo(from, from + Vector3(96, 192, 0));
    MouseUp();
    EXPECT_NEAR(camera->gameObject()->position().x, -1.0f, 1e-3f);
    EXPECT_NEAR(camera->gameObject()->position().y, -2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->camera->orthographicSize(), 10.0f);
}

TEST_F(EditorWrappersTest, TheWheelZoomsAboutThePointerWithinItsLimits) {
    OpenLevel();
    const Vector3 pointer = ScreenOf(Vector3(3, 3, 0));
    Frame([&](engine::InputState& in) {
        in.MouseMove(pointer);
        in.MouseWheel(1);
    });
    // One notch takes the size from 10 to 9. The pointer is 288 px from the centre on each axis,
    // which was 3 units and is 2.7 at the new scale, so the camera has to shift by 0.3 to keep (3,
    // 3) under it.
    EXPECT_NEAR(camera->camera->orthographicSize(), 9.0f, 1e-4f);
    const Vector3 under = camera->camera->ScreenToWorldPoint(pointer);
    EXPECT_NEAR(under.x, 3.0f, 1e-3f);
    EXPECT_NEAR(under.y, 3.0f, 1e-3f);
    // Forty notches go far past either limit, so the size has to stop exactly at the bound. The
    // second frame runs from the smallest size all the way to the largest.
    Frame([](engine::InputState& in) { in.MouseWheel(40); });
    EXPECT_FLOAT_EQ(camera->camera->orthographicSize(), EditorCamera::kMinSize);
    Frame([](engine::InputState& in) { in.MouseWheel(-40); });
    EXPECT_FLOAT_EQ(camera->camera->orthographicSize(), EditorCamera::kMaxSize);
}

TEST_F(EditorWrappersTest, TwoFingersPinchAndADragKeepsToItsOwnFinger) {
    OpenLevel();
    // From here fingers are read instead of the mouse. TearDown switches it back.
    TouchManager::SetTouchDevice(true);
    // Two fingers on the plane spread from 200 to 300 px apart about the screen's centre.
    Frame([](engine::InputState& in) {
        in.FingerDown(1, Vector3(440, 300, 0));
        in.FingerDown(2, Vector3(640, 300, 0));
    });
    Frame([](engine::InputState& in) {
        in.FingerMove(1, Vector3(390, 300, 0));
        in.FingerMove(2, Vector3(690, 300, 0));
    });
    // The size is scaled by the old distance over the new one, 10 * 200 / 300, about 6.67:
    // spreading the fingers shows less of the plane.
    EXPECT_NEAR(camera->camera->orthographicSize(), 10.0f * 200.0f / 300.0f, 1e-3f);
    Frame([](engine::InputState& in) {
        in.FingerUp(1, Vector3(390, 300, 0));
        in.FingerUp(2, Vector3(690, 300, 0));
    });
    Frame();
    // The pinch left the camera zoomed. Resetting it by hand makes 96 px a unit again, so that
    // node 2 is back at screen (924, 960) and the pixel steps below come out as whole grid steps.
    camera->camera->SetOrthographicSize(10.0f);
    camera->gameObject()->SetPosition(Vector3(0, 0, -10));

    // Finger 5 holds node 2; finger 6 wanders over the plane; only finger 5 moves the node.
    const Vector3 node = ScreenOf(Vector3(4, 0, 0));
    // Finger 5 goes down a frame ahead of finger 6, so the node is already held when the second
    // finger arrives. Finger 6 lands up on the left, clear of the level's nodes.
    Frame([&](engine::InputState& in) { in.FingerDown(5, node); });
    Frame([](engine::InputState& in) { in.FingerDown(6, Vector3(100, 1700, 0)); });
    for (int i = 1; i <= 4; ++i)
        Frame([i](engine::InputState& in) { in.FingerMove(6, Vector3(100 + 60.0f * i, 1700, 0)); });
    EXPECT_FLOAT_EQ(World(2).x, 4.0f);
    // Four moves of 48 px are half a unit each, 192 px or 2 units in total. Only y changes, so x
    // staying at 4 also shows that nothing of finger 6's sideways path got into the drag.
    for (int i = 1; i <= 4; ++i)
        Frame([&, i](engine::InputState& in) { in.FingerMove(5, node + Vector3(0, 48.0f * i, 0)); });
    EXPECT_FLOAT_EQ(World(2).x, 4.0f);
    EXPECT_FLOAT_EQ(World(2).y, 2.0f);
    // The record is checked after the lift, with y mirrored: world 2 is stored as -2.
    Frame([&](engine::InputState& in) { in.FingerUp(5, node + Vector3(0, 192, 0)); });
    Frame();
    EXPECT_FLOAT_EQ(Rec(2)->y, -2.0f);
}

TEST_F(EditorWrappersTest, WithTheMouseLeftAltArmsASecondFingerThatPinchesWithoutPanning) {
    OpenLevel();
    const Vector3 centre(540, 300, 0);
    // Alt goes down with the pointer at `centre`, and that point becomes the middle about which
    // the second finger is mirrored.
    Frame([&](engine::InputState& in) {
        in.MouseMove(centre);
        in.Key(engine::KeyCode::LeftAlt, true);
    });
    // The press 100 px right of the Alt point makes a finger mirrored 100 px left of it.
    MouseDown(centre + Vector3(100, 0, 0));
    // The pointer goes from 100 to 150 px right of the Alt point and its mirror does the same on
    // the left, so the distance grows from 200 to 300 px, the same ratio as in the two-finger
    // test.
    MouseTo(centre + Vector3(100, 0, 0), centre + Vector3(150, 0, 0), 2);
    EXPECT_NEAR(camera->camera->orthographicSize(), 10.0f * 200.0f / 300.0f, 1e-3f);
    MouseUp();
    // Zoomed about the fingers' midpoint: the plane under it stayed, the press did not pan.
    EXPECT_NEAR(camera->camera->ScreenToWorldPoint(centre).x, 0.0f, 1e-3f);
    // Screen y 300 is 660 px below the centre at 960, which is 6.875 units at 96 px a unit. The
    // same world point is still there after the zoom.
    EXPECT_NEAR(camera->camera->ScreenToWorldPoint(centre).y, -6.875f, 1e-3f);
}

TEST_F(EditorWrappersTest, NodesAndPathsOfOtherRoutinesLetPressesThroughToTheMainOne) {
    // Routine 2 lies over the main one: its begin node on the main begin node, its path from
    // there to (0, -4) across the plane.
    Open(kLevel, "", ",{\"id\":2,\"b\":1,\"nod\":[" + N(1, "b", 0, 0, {2}) + "," + N(2, "e", 0, 4, {}) + "]}");
    Routine* other = editor->game->routinesManager->GetRoutineById(2);
    ASSERT_NE(other, nullptr);
    // A routine may need several frames to be created. The loop waits for it but gives up after
    // 20, so a routine that never finishes cannot hang the test.
    for (int i = 0; i < 20 && !other->isCreated(); ++i) Frame();
    Frame();
    // A snapshot of one coordinate from each of the other routine's two records, compared again
    // after both drags.
    const std::string otherBefore = std::to_string(other->info->GetNodeById(1)->x) + "," + std::to_string(other->info->GetNodeById(2)->y);
    // Two begin nodes lie under this press. The main routine's moves to y 2 and the other one
    // stays at 0, whichever of them is hit first.
    MouseDrag(Vector3(0, 0, 0), Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(World(1).y, 2.0f);
    EXPECT_FLOAT_EQ(other->GetNodeById(1)->gameObject()->position().y, 0.0f);
    // A drag along the other routine's path pans the plane instead of bending it.
    MouseDrag(Vector3(0, -2, 0), Vector3(1, -2, 0));
    EXPECT_EQ(other->info->nodes.size(), 2u);
    EXPECT_EQ(Graph(), "1:b>2 2:e> 3:o>0");
    // The pointer went 1 unit right, so the camera went 1 left: the press passed through the path
    // and reached the plane.
    EXPECT_NEAR(camera->gameObject()->position().x, -1.0f, 1e-3f);
    EXPECT_EQ(std::to_string(other->info->GetNodeById(1)->x) + "," + std::to_string(other->info->GetNodeById(2)->y), otherBefore);
    // Nor can the editor be asked to split it.
    ASSERT_TRUE(other->GetNodeById(1)->pathes[0]);
    // A direct call is refused as well, so the rule does not depend on how presses are routed.
    // Callers must expect null.
    EXPECT_EQ(editor->SplitPath(other->GetNodeById(1)->pathes[0].get(), Vector3(0, -2, 0)), nullptr);
}

TEST_F(EditorWrappersTest, APressOnACrossingMarkBendsAPathAndNeverHoldsTheMark) {
    // The path 4 -> 5 crosses 1 -> 2 at (2, 0).
    Open(N(1, "b", 0, 0, {2}) + "," + N(2, "e", 4, 0, {}) + "," + N(4, "o", 2, -3, {5}) + "," + N(5, "e", 2, 3, {}));
    Frame();
    // Puts jumper 6 on the path from 4 to 5, right at the point that is pressed next.
    editor->MakeJumpers();
    ASSERT_EQ(Graph(), "1:b>2 2:e> 4:o>6 5:e> 6:j>5");
    // The drag ends nearest to grid point (2, 1). Which of the two paths takes the bend is left
    // open, so the checks below look for a `t` and a `j` anywhere in the graph.
    MouseDrag(Vector3(2, 0, 0), Vector3(2.4f, 1.1f, 0));
    Frame();
    // A bend on one of the crossing paths, the mark made again, nothing left held.
    EXPECT_EQ(info().nodes.size(), 6u);
    EXPECT_NE(Graph().find(":t>"), std::string::npos) << Graph();
    EXPECT_NE(Graph().find(":j>"), std::string::npos) << Graph();
    EXPECT_TRUE(editor->CanStepHistory());
}

TEST_F(EditorWrappersTest, InAPickAPressMovesNothingAndItsReleasePicks) {
    OpenLevel();
    MouseDrag(Vector3(0, 0, 0), Vector3(0, 0, 0));  // selects the begin node
    editor->StartNodePick(NodePickMode::First);
    // Two whole grid steps, enough to move node 3 in normal use. In a pick the node stays at x -4,
    // and the release makes it the target of the begin node's first link, which led to 2 until
    // then. Node 2 stays in the level without an input.
    MouseDrag(Vector3(-4, 4, 0), Vector3(-2, 4, 0));
    EXPECT_FLOAT_EQ(World(3).x, -4.0f);
    EXPECT_EQ(Graph(), "1:b>3 2:e> 3:o>0");
    EXPECT_EQ(editor->nodePickMode, NodePickMode::None);
}

TEST_F(EditorWrappersTest, APressOnAWidgetOverANodeIsLeftToTheWidget) {
    OpenLevel();
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // 1 makes the canvas scale by the screen's height alone.
    canvasObject->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    engine::GameObject* panel = engine::GameObject::Create("Panel", canvasObject);
    auto* rt = panel->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(Vector3(400, 400, 0));
    // The anchored position counts from the middle of the screen, (540, 960), so that is taken off
    // the node's pixel position (924, 960). The panel ends up 384 px right of the middle, centred
    // on node 2.
    rt->SetAnchoredPosition(ScreenOf(Vector3(4, 0, 0)) - Vector3(540, 960, 0));
    // The image gives the panel something for the event system to hit. The layout is then run by
    // hand, so the panel has its place before the first press.
    panel->AddComponent<engine::Image>();
    canvas->Layout();
    // Two grid steps over the panel. The node does not move, nothing is selected and the camera
    // stays at x 0, so the press did not fall through to the plane behind the node either.
    MouseDrag(Vector3(4, 0, 0), Vector3(6, 0, 0));
    EXPECT_FLOAT_EQ(World(2).x, 4.0f);
    EXPECT_EQ(editor->selectedNode.get(), nullptr);
    EXPECT_FLOAT_EQ(camera->gameObject()->position().x, 0.0f);
}

TEST_F(EditorWrappersTest, AnObjectNodeWearsTheMarkerOfItsWave) {
    OpenLevel();
    EXPECT_EQ(W(3).enemy.get(), nullptr);
    // Changing the wave changes the records. The test then asks the wrapper to update its marker,
    // and repeats this pair of calls for each change.
    editor->SetEnemyWaveForObjectNode(EnemyType::Bit, 3);
    W(3).UpdateEnemyForObjectNode();
    ASSERT_NE(W(3).enemy.get(), nullptr);
    EXPECT_EQ(W(3).enemy->name(), "Bit");
    // The marker is a child of the node's object, so it moves along with the node.
    EXPECT_EQ(W(3).enemy->parent(), Live(3)->gameObject());
    editor->SetEnemyWaveForObjectNode(EnemyType::Glitch, 3);
    W(3).UpdateEnemyForObjectNode();
    ASSERT_NE(W(3).enemy.get(), nullptr);
    EXPECT_EQ(W(3).enemy->name(), "Glitch");
    // Without a wave the old marker has to go and the pointer to it has to read null, not keep the
    // last type's object.
    editor->SetEnemyWaveForObjectNode(EnemyType::None, 3);
    W(3).UpdateEnemyForObjectNode();
    EXPECT_EQ(W(3).enemy.get(), nullptr);
}

TEST_F(EditorWrappersTest, AConnectionLineIsDrawnFromAPointToOneOfTheOtherDirection) {
    OpenLevel();
    // Builds a point with a collider of radius 0.5 for the pointer to hit. The three points stand
    // in free places below the level's nodes, so no press meets a node first.
    auto point = [](const char* name, Vector3 at, ConnectionPoint::Direction direction) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetPosition(at);
        o->AddComponent<engine::CircleCollider>()->radius = 0.5f;
        auto* p = o->AddComponent<ConnectionPoint>();
        p->direction = direction;
        return p;
    };
    ConnectionPoint* out = point("Out", Vector3(-3, -3, 0), ConnectionPoint::Direction::Out);
    ConnectionPoint* otherOut = point("OtherOut", Vector3(0, -6, 0), ConnectionPoint::Direction::Out);
    ConnectionPoint* in = point("In", Vector3(3, -3, 0), ConnectionPoint::Direction::In);
    engine::GameObject* lineObject = engine::GameObject::Create("Line");
    // The renderer is added before the line that draws through it.
    lineObject->AddComponent<engine::LineRenderer>();
    auto* line = lineObject->AddComponent<ConnectionLine>();
    // Attaching sets both sides: the line knows its point and the point holds the line. The other
    // end stays free until a drag ends on a fitting point.
    line->SetFromPoint(out);
    EXPECT_EQ(out->line.get(), line);
    EXPECT_FALSE(in->isConnected());

    // Dragged over a point of the same direction first: nothing joins there.
    MouseDown(ScreenOf(Vector3(-3, -3, 0)));
    MouseTo(ScreenOf(Vector3(-3, -3, 0)), ScreenOf(Vector3(0, -6, 0)));
    EXPECT_EQ(ConnectionPoint::dragPoint.get(), out);
    // OtherOut is under the pointer, but it has the same direction as the dragged point, so it is
    // not offered as a target. The line's free end still follows the pointer to x 0.
    EXPECT_EQ(ConnectionPoint::overPoint.get(), nullptr);
    ASSERT_EQ(line->lineRenderer->positions.size(), 2u);
    EXPECT_NEAR(line->lineRenderer->positions[1].x, 0.0f, 1e-3f);
    // The drag goes on without a release, and the In point becomes the target as soon as the
    // pointer is over it. Letting go there joins the line.
    MouseTo(ScreenOf(Vector3(0, -6, 0)), ScreenOf(Vector3(3, -3, 0)));
    EXPECT_EQ(ConnectionPoint::overPoint.get(), in);
    MouseUp();
    EXPECT_EQ(ConnectionPoint::dragPoint.get(), nullptr);
    EXPECT_EQ(line->toPoint(), in);
    EXPECT_EQ(in->line.get(), line);
    EXPECT_FALSE(otherOut->isConnected());
    // One more frame, after which the line is drawn between its two points and no longer to the
    // pointer.
    Frame();
    EXPECT_NEAR(line->lineRenderer->positions[0].x, -3.0f, 1e-3f);
    EXPECT_NEAR(line->lineRenderer->positions[1].x, 3.0f, 1e-3f);
    // No level data changed, and the plane did not pan under the drag.
    EXPECT_EQ(Graph(), "1:b>2 2:e> 3:o>0");

    // A second line is not taken by an In point that holds one already.
    engine::GameObject* secondObject = engine::GameObject::Create("Second");
    secondObject->AddComponent<engine::LineRenderer>();
    auto* second = secondObject->AddComponent<ConnectionLine>();
    second->SetFromPoint(otherOut);
    MouseDown(ScreenOf(Vector3(0, -6, 0)));
    MouseTo(ScreenOf(Vector3(0, -6, 0)), ScreenOf(Vector3(3, -3, 0)));
    // The In point has the right direction this time but is already taken, so it is no target. The
    // release leaves the second line without an end, and the first line keeps its place.
    EXPECT_EQ(ConnectionPoint::overPoint.get(), nullptr);
    MouseUp();
    EXPECT_EQ(second->toPoint(), nullptr);
    EXPECT_EQ(in->line.get(), line);
}

}  // namespace
