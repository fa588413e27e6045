/*
 * Sends pointer events at screen pixels and checks which collider objects receive them, in what
 * order and at which world position. The event system maps a pixel through the camera to the
 * scene, and a recorder on the object that was hit appends a line to a log shared by the whole
 * test. Comparing that log as one list checks the order across objects as well as the events
 * themselves. The last part puts a canvas widget over the same point and expects the log to stay
 * empty.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/CircleCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

// Records every pointer event it gets, as "name.kind".
class Recorder : public Component, public PointerHandler {
public:
    Recorder(std::vector<std::string>& log) : log_(log) {}
    // Answers true for all three kinds of event, so the log can show how press, click and hover
    // events interleave.
    bool HandlesPress() const override { return true; }
    bool HandlesClick() const override { return true; }
    bool HandlesHover() const override { return true; }
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
    Vector3 lastWorld;

private:
    void Add(const char* kind, PointerEventData& e) {
        // Overwritten by each event, so it holds the position of the latest one. Read it before
        // sending further events to the same object.
        lastWorld = e.worldPosition;
        log_.push_back(gameObject()->name() + "." + kind);
    }
    // A reference to the fixture's log, not a copy: recorders on different objects must append to
    // one list for their relative order to show.
    std::vector<std::string>& log_;
};

class ScenePickingTest : public ::testing::Test {
protected:
    ScenePickingTest() {
        GameObject* cam = GameObject::Create("Camera");
        // Ten units in front of z = 0, so objects with a smaller z are nearer to the camera.
        cam->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);  // 100 px per unit on 1080 x 1920
    }
    GameObject* Node(const char* name, Vector3 pos, float radius) {
        GameObject* go = GameObject::Create(name);
        go->SetPosition(pos);
        go->AddComponent<CircleCollider>()->radius = radius;
        go->AddComponent<Recorder>(log);
        return go;
    }
    // World point -> screen pixel for this camera.
    static Vector3 At(float x, float y) { return {540 + x * 100, 960 + y * 100, 0}; }

    // Members are built in this order before the constructor body runs, so the engine and screen
    // exist by the time the camera object is created.
    Engine engine;
    Screen screen{1080, 1920};
    EventSystem events;
    std::vector<std::string> log;
};

TEST_F(ScenePickingTest, PressReleaseEnterAndLeaveOnColliders) {
    GameObject* a = Node("a", {0, 0, 0}, 1.0f);
    Node("b", {3, 0, 0}, 1.0f);
    events.PointerMove(EventSystem::kMousePointer, At(0.5f, 0.5f));
    events.PointerDown(EventSystem::kMousePointer, At(0.5f, 0.5f));
    // Hover follows the pointer from a to b, but the press stays with a. The release therefore
    // goes to a, and there is no click because it happens over b.
    events.PointerMove(EventSystem::kMousePointer, At(3, 0.2f));
    events.PointerUp(EventSystem::kMousePointer, At(3, 0.2f));
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "a.exit", "b.enter", "a.up"}));
    // The release reports where it happened, in world units.
    EXPECT_NEAR(a->GetComponent<Recorder>()->lastWorld.x, 3.0f, 1e-3);
    EXPECT_NEAR(a->GetComponent<Recorder>()->lastWorld.y, 0.2f, 1e-3);

    log.clear();
    // The mouse pointer is still over b from the steps above, yet b gets a new enter: hover is
    // tracked per pointer id.
    events.PointerDown(7, At(3.5f, 0));  // a finger: it leaves when lifted
    events.PointerUp(7, At(3.5f, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter", "b.down", "b.up", "b.click", "b.exit"}));
}

TEST_F(ScenePickingTest, NearestColliderWinsAndWidgetsCoverTheScene) {
    Node("far", {0, 0, 5}, 1.0f);
    GameObject* box = GameObject::Create("box");
    // Nine units from the camera, against fifteen for the circle at z = 5, so the box wins where
    // both are under the pointer.
    box->SetPosition({0, 0, -1});
    box->SetLocalRotation(45.0f);
    box->AddComponent<BoxCollider>()->size = {2, 0.2f, 0};
    box->AddComponent<Recorder>(log);
    events.PointerDown(0, At(0.5f, 0.5f));  // on the turned box's long axis
    events.PointerUp(0, At(0.5f, 0.5f));
    // This point is 0.71 from the centre, across the box's long axis, far beyond its half
    // thickness of 0.1 but within the circle's radius of 1.
    events.PointerDown(1, At(0.5f, -0.5f));  // off the box: the circle behind it
    events.PointerUp(1, At(0.5f, -0.5f));
    EXPECT_EQ(log, (std::vector<std::string>{"box.enter", "box.down", "box.up", "box.click", "box.exit", "far.enter",
                                             "far.down", "far.up", "far.click", "far.exit"}));

    // A widget over the node takes the pointer instead.
    log.clear();
    GameObject* canvasObj = GameObject::Create("Canvas");
    canvasObj->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvasObj);
    panel->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
    panel->AddComponent<Image>();
    EXPECT_TRUE(events.IsPointerOverUI(At(0.5f, -0.5f)));
    events.PointerDown(1, At(0.5f, -0.5f));
    events.PointerUp(1, At(0.5f, -0.5f));
    // The panel has an image but no pointer handler, so a widget blocks the colliders behind it
    // even when it does nothing with the event.
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
