#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Ref.h"

using namespace engine;
using enginetest::Recorder;

namespace {
// The component awakens inside AddComponent, while its log is still null. Awake and the first
// OnEnable are therefore missing from the logs, which begin with Start.
Recorder* AddRecorder(GameObject* o, std::vector<std::string>& log, const std::string& id) {
    // Set the log before Awake runs: attach without awakening is internal, so record from here.
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    r->id = id;
    return r;
}
}  // namespace

TEST(GameObjectTest, LifecycleRunsInOrderAcrossFrames) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    auto* o = GameObject::Create("a");
    AddRecorder(o, log, "a");
    engine.Tick(1.0f / 60);
    engine.Tick(1.0f / 60);
    // Switching off and on between frames logs OnDisable and OnEnable right away, but does not
    // bring a second Start.
    o->SetActive(false);
    o->SetActive(true);
    GameObject::Destroy(o);
    EXPECT_FALSE(log.empty());
    // The object was destroyed before this tick, yet it still gets its Update and LateUpdate;
    // OnDisable and OnDestroy follow at the end.
    engine.Tick(1.0f / 60);
    std::vector<std::string> expected = {"a.Start",     "a.Update",   "a.LateUpdate", "a.Update",
                                         "a.LateUpdate", "a.OnDisable", "a.OnEnable",   "a.Update",
                                         "a.LateUpdate", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(log, expected);
}

TEST(GameObjectTest, DestroyDuringUpdateTakesEffectAtFrameEnd) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* child = GameObject::Create("child", b);
    auto* ra = AddRecorder(a, log, "a");
    AddRecorder(b, log, "b");
    AddRecorder(child, log, "child");
    Ref<GameObject> refB(b), refChild(child);
    ra->onUpdate = [&] { GameObject::Destroy(refB.get()); };  // null once gone: a no-op
    engine.Tick(1.0f / 60);
    // b and its child still ran this frame, then went away together.
    EXPECT_NE(std::find(log.begin(), log.end(), "b.Update"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "child.OnDestroy"), log.end());
    EXPECT_EQ(refB.get(), nullptr);
    EXPECT_EQ(refChild.get(), nullptr);
    // Only the first object is left. The child counts as an object of its own and went with its
    // parent.
    EXPECT_EQ(engine.objectCount(), 1u);
    log.clear();
    engine.Tick(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST(GameObjectTest, WeakHandlesReadNullAfterDestruction) {
    Engine engine;
    auto* o = GameObject::Create("o");
    auto* c = o->AddComponent<Recorder>();
    Ref<GameObject> ro(o);
    Ref<Recorder> rc(c);
    // A handle to a base type made from a derived one follows the same component, so both must
    // turn null together.
    Ref<Component> base = rc;
    // Destroying a component leaves its object alive, which the next checks rely on.
    GameObject::Destroy(c);
    engine.Tick(0.016f);
    EXPECT_EQ(rc.get(), nullptr);
    EXPECT_EQ(base.get(), nullptr);
    EXPECT_EQ(ro.get(), o);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    GameObject::Destroy(o);
    engine.Tick(0.016f);
    EXPECT_FALSE(ro);
}

TEST(GameObjectTest, InactiveParentSilencesChildrenAndTransformsCompose) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    AddRecorder(child, log, "c");
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; only its state in the hierarchy follows the parent.
    EXPECT_TRUE(child->activeSelf());
    engine.Tick(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c.Update"), 0);

    parent->SetLocalPosition({1, 2, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    child->SetLocalPosition({1, 0, 0});
    // The parent's scale turns (1, 0) into (2, 0), its rotation by 90 degrees turns that into (0,
    // 2), and its position moves it to (1, 4).
    Vector3 w = child->position();
    EXPECT_NEAR(w.x, 1.0f, 1e-5);
    EXPECT_NEAR(w.y, 4.0f, 1e-5);
    // A world position has to be taken back through the parent: (5, 5) is stored as the local
    // position (1.5, -2), and reading it must give (5, 5) again.
    child->SetPosition({5, 5, 0});
    EXPECT_TRUE(Vector3::Approximately(child->position(), {5, 5, 0}));
    EXPECT_EQ(parent->Find("c"), child);
}

TEST(GameObjectTest, SceneLoadKeepsPersistentObjects) {
    Engine engine;
    int built = 0;
    engine.scenes().Register("A", [&] { GameObject::Create("fromA"); ++built; });
    engine.scenes().Register("B", [&] { GameObject::Create("fromB"); ++built; });
    auto* keep = GameObject::Create("keep");
    keep->DontDestroyOnLoad();
    Ref<GameObject> keepRef(keep);
    // LoadSceneNow builds the scene within the call, whereas LoadScene below waits for the tick.
    ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));
    EXPECT_TRUE(engine.scenes().LoadScene("B"));
    EXPECT_NE(engine.FindRoot("fromA"), nullptr);  // deferred to the frame's end
    engine.Tick(0.016f);
    EXPECT_EQ(engine.FindRoot("fromA"), nullptr);
    EXPECT_NE(engine.FindRoot("fromB"), nullptr);
    EXPECT_EQ(keepRef.get(), keep);
    EXPECT_EQ(engine.scenes().activeScene(), "B");
    // An unknown scene is refused and builds nothing, so the count below stays at 2.
    EXPECT_FALSE(engine.scenes().LoadScene("Nowhere"));
    EXPECT_EQ(built, 2);
}

TEST(GameObjectTest, ManyDestructionsKeepSurvivorsAndTheirOrder) {
    // Enough destructions to make the engine compact its object list several times.
    Engine engine;
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 400; ++i) {
        auto* o = GameObject::Create("o" + std::to_string(i));
        GameObject::Create("child", o);
        refs.emplace_back(o);
    }
    for (int round = 0; round < 4; ++round) {
        // Each round takes every fourth index from a different start and spares multiples of five.
        // That destroys 80 parents with their children per round and leaves 80 parents after four
        // rounds.
        for (int i = round; i < 400; i += 4)
            if (i % 5 != 0) GameObject::Destroy(refs[static_cast<size_t>(i)].get());
        engine.Tick(1.0f / 60);
    }
    std::vector<std::string> names;
    for (auto* r : engine.roots()) names.push_back(r->name());
    std::vector<std::string> expected;
    for (int i = 0; i < 400; i += 5) expected.push_back("o" + std::to_string(i));
    EXPECT_EQ(names, expected);
    // Times two because each surviving parent still has its child.
    EXPECT_EQ(engine.objectCount(), expected.size() * 2);
    for (int i = 0; i < 400; ++i) EXPECT_EQ(static_cast<bool>(refs[static_cast<size_t>(i)]), i % 5 == 0) << i;
    EXPECT_EQ(engine.FindRoot("o395"), refs[395].get());
}

TEST(GameObjectTest, WaitingComponentsStartWhenEnabledAndFramesKeepTheirOrder) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    auto* ra = AddRecorder(GameObject::Create("a"), log, "a");
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    AddRecorder(GameObject::Create("b", parent), log, "b");
    auto* rc = AddRecorder(GameObject::Create("c"), log, "c");
    rc->SetEnabled(false);
    engine.RunFrames(3);
    log.clear();

    // Made under an inactive object, or disabled: they wait, however many frames pass, and
    // start in the first frame after they are enabled.
    parent->SetActive(true);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"b.OnEnable", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                             "b.LateUpdate"}));
    log.clear();
    rc->SetEnabled(true);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable", "c.Start", "a.Update", "b.Update", "c.Update",
                                             "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    log.clear();

    // Switched off by an earlier component's Update: left out of the rest of that frame.
    ra->onUpdate = [&] { parent->SetActive(false); };
    engine.Tick(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.OnDisable", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
}

TEST(GameObjectTest, ComponentStartedLateRunsInItsCreationPlace) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    AddRecorder(GameObject::Create("a"), log, "a");
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    AddRecorder(GameObject::Create("b", parent), log, "b");
    AddRecorder(GameObject::Create("c"), log, "c");
    AddRecorder(GameObject::Create("d"), log, "d");
    engine.RunFrames(2);
    log.clear();

    // b was made before c and d but waited hidden while they ran: once shown it runs between a
    // and c, in every phase, as if it had never waited.
    parent->SetActive(true);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"b.OnEnable", "b.Start", "a.Update", "b.Update", "c.Update", "d.Update",
                                             "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
}

TEST(GameObjectTest, HierarchyStampMovesOnlyForMarkedObjectsAndReparenting) {
    Engine engine;
    auto* root = GameObject::Create("root");
    auto* middle = GameObject::Create("middle", root);
    auto* leaf = GameObject::Create("leaf", middle);
    const auto start = engine.hierarchyStamp();
    root->SetLocalPosition({1, 2, 0});
    middle->SetLocalScale({2, 2, 1});
    leaf->SetLocalRotation(30.0f);
    EXPECT_EQ(engine.hierarchyStamp(), start);  // nobody marked
    middle->StampTransformChanges();
    using Change = void (*)(GameObject*);
    const Change changes[] = {
        [](GameObject* o) { o->SetLocalPosition({3, 0, 0}); },
        [](GameObject* o) { o->SetLocalScale({1, 3, 1}); },
        [](GameObject* o) { o->SetLocalRotation(45.0f); },
        [](GameObject* o) { o->SetPosition({0, 5, 0}); },
        [](GameObject* o) { o->SetRotation(10.0f); },
    };
    for (Change change : changes) {
        const auto before = engine.hierarchyStamp();
        change(middle);
        EXPECT_NE(engine.hierarchyStamp(), before);
    }
    const auto before = engine.hierarchyStamp();
    root->SetLocalPosition({7, 7, 0});
    leaf->SetLocalPosition({1, 1, 0});
    EXPECT_EQ(engine.hierarchyStamp(), before);
    leaf->SetParent(root);
    EXPECT_NE(engine.hierarchyStamp(), before);
    // One step of TransformPoint per level gives the same point to the last bit.
    const Vector3 p{0.3f, -1.7f, 0};
    middle->SetLocalPosition({0.1f, 0.2f, 0});
    EXPECT_EQ(root->TransformPoint(middle->TransformPointToParent(p)), middle->TransformPoint(p));
}
