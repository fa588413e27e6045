/*
 * Checks the small drawing of a level's main routine, first the plain arithmetic that fits its
 * nodes into an area, then the live preview. Levels are parsed from short JSON and reach the
 * preview through Profile::currentLevel; its game appears once frames have run, so the tests
 * instantiate, step frames and only then ask for the manager, its nodes and its materials. The
 * manager is also reachable through a static instance, which moves on when a newer preview is
 * made.
 */
#include "screens/LevelPreview.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/Templates.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CameraView.h"
#include "level/LevelInfo.h"
#include "level/SkinInfo.h"
#include "runtime/NodePath.h"
#include "runtime/Routine.h"
#include "screens/PreviewManualNode.h"
#include "screens/PreviewRoutinesManager.h"
#include "screens/ScreensTestSupport.h"
#include "tasks/TasksWindow.h"

namespace {

// Wraps the given nodes as routine 1 of level "7" and names it the main routine. An empty string
// is allowed and gives a main routine without nodes.
std::shared_ptr<LevelInfo> Level(const char* nodes) {
    std::string text = std::string(R"({"id":"7","mr":1,"rtn":[{"id":1,"b":1,"nod":[)") + nodes + "]}]}";
    return LevelInfo::Parse(text);
}

// The expected scale is the smallest of 456 / (width + 2), 554 / (height + 2) and 25. The "wide"
// nodes span 74 by 2, so 456 / 76 = 6 wins over 554 / 4 = 138.5 and the cap.
TEST(PreviewFit, FitsTheNodesIntoTheAreaCentred) {
    struct Case {
        const char* name;
        const char* nodes;
        // The position is the middle of the nodes with x negated and y kept: "wide" runs from 0 to
        // 74 and from 0 to 2, which gives -37 and 1.
        float scale, x, y;
    } cases[] = {
        // Level 1's nodes: 8 wide, 16 high: the cap of 25, centred at (0, 8).
        {"level 1", R"({"id":1,"t":"b","x":-4,"y":0},{"id":2,"t":"e","x":4,"y":16})", 25.0f, 0.0f, 8.0f},
        // One column: 456 / 2 across, limited by the height.
        {"one x", R"({"id":1,"t":"b","x":3,"y":0},{"id":2,"t":"e","x":3,"y":40})", 554.0f / 42.0f, -3.0f, 20.0f},
        {"one node", R"({"id":1,"t":"b","x":2,"y":-1})", 25.0f, -2.0f, -1.0f},
        {"wide", R"({"id":1,"t":"b","x":0,"y":0},{"id":2,"t":"e","x":74,"y":2})", 456.0f / 76.0f, -37.0f, 1.0f},
    };
    for (const Case& c : cases) {
        auto level = Level(c.nodes);
        ASSERT_TRUE(level && level->mainRoutine) << c.name;
        PreviewRoutinesManager::Fit fit;
        ASSERT_TRUE(PreviewRoutinesManager::FitNodes(*level->mainRoutine, fit)) << c.name;
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.name;
        EXPECT_FLOAT_EQ(fit.position.x, c.x) << c.name;
        EXPECT_FLOAT_EQ(fit.position.y, c.y) << c.name;
    }
    // Without nodes there is nothing to measure, and the fit reports false.
    PreviewRoutinesManager::Fit fit;
    EXPECT_FALSE(PreviewRoutinesManager::FitNodes(*Level("")->mainRoutine, fit));
}

class LevelPreviewTest : public ::testing::Test, public screenstest::ScreensFixture {
protected:
    // The preview as the tasks window's header holds it, for the current level.
    LevelPreview* Make(std::shared_ptr<LevelInfo> level) {
        // The level is handed over only through the profile, so it is set before the preview is
        // instantiated. A null level leaves no current level at all.
        Profile::currentLevel = level ? std::make_shared<LevelProfile>(std::move(level)) : nullptr;
        engine::GameObject* o = engine::Templates::Instantiate("Windows/LevelPreview/LevelPreview", manager->windowsLayer.get());
        return o ? o->GetComponent<LevelPreview>() : nullptr;
    }
    // Null until the preview has made its game, which is why tests step frames or poll before
    // using the result. The preview itself must not be null.
    PreviewRoutinesManager* Manager(LevelPreview* p) {
        return p->game ? dynamic_cast<PreviewRoutinesManager*>(p->game->routinesManager.get()) : nullptr;
    }
};

TEST_F(LevelPreviewTest, BuildsTheMainRoutineInTwoTonesAndGrowsIn) {
    LevelPreview* p = Make(Level(R"({"id":1,"t":"b","x":-4,"y":0,"nxt":[{"id":2,"e":"a"}]},
                                    {"id":2,"t":"mc","x":0,"y":8,"nxt":[{"id":3,"e":"a"},{"id":3,"e":"a"}]},
                                    {"id":3,"t":"e","x":4,"y":16})"));
    ASSERT_NE(p, nullptr);
    Frames(1);
    PreviewRoutinesManager* m = Manager(p);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(PreviewRoutinesManager::instance(), m);
    // Having a manager does not mean the routine is finished, so the nodes are looked up only
    // after it reports that it is created.
    ASSERT_TRUE(RunUntil([m] { return m->mainRoutine && m->mainRoutine->isCreated(); }));
    // The nodes span 8 by 16, so the fit would allow 456 / 10 and 554 / 18, both above the cap of
    // 25.
    EXPECT_FLOAT_EQ(m->gameObject()->localScale().x, 25.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(p->gameObject()->localScale().x, 1.0f);  // the part has grown in
    // Every piece draws with one of the manager's shared materials.
    Routine* r = m->mainRoutine.get();
    auto* begin = dynamic_cast<PreviewNode*>(r->GetNodeById(1));
    auto* manual = dynamic_cast<PreviewManualNode*>(r->GetNodeById(2));
    ASSERT_TRUE(begin && manual);
    // These compare the material objects and not just their colours: recolouring the manager's
    // material is then enough to recolour every piece that uses it.
    EXPECT_EQ(begin->back->material, m->previewBackMaterial);
    EXPECT_EQ(begin->frame->material, m->previewFrameMaterial);
    EXPECT_EQ(manual->back->material, m->previewManualBackMaterial);
    EXPECT_EQ(manual->frame->material, m->previewManualFrameMaterial);
    NodePath* path = begin->pathes.at(0).get();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->image->GetComponent<engine::SpriteRenderer>()->material, m->previewFrameMaterial);
    // One build reports one event, with the level's id given as a number.
    auto events = Events("preview");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["level"], 7);
    EXPECT_EQ(events[0]["scale"], 25.0);
}

TEST_F(LevelPreviewTest, ASkinChangeBlendsAndASecondGoesOnFromTheColoursReached) {
    LevelPreview* p = Make(Level(R"({"id":1,"t":"b","x":0,"y":0})"));
    Frames(1);
    PreviewRoutinesManager* m = Manager(p);
    ASSERT_NE(m, nullptr);
    const SkinInfo* s1 = Info::GetSkin("1");
    const SkinInfo* s2 = Info::GetSkin("2");
    const SkinInfo* s3 = Info::GetSkin("3");
    // The preview starts in the colours of skin "1", which makes it the starting point of the
    // first blend.
    EXPECT_EQ(m->previewBackMaterial->color, s1->previewBackColor);
    m->ChangeSkin(*s2);
    // A quarter of a second falls inside the blend, so the frame colour has left the first skin
    // and not yet reached the second.
    Seconds(0.25f);
    const engine::Color reached = m->currentFrameColor;
    EXPECT_NE(reached, s1->previewFrameColor);
    EXPECT_NE(reached, s2->previewFrameColor);
    m->ChangeSkin(*s3);
    // The interrupted blend hands over the colour on show; starting from either skin's own colour
    // would make the preview jump.
    EXPECT_EQ(m->startFrameColor, reached);
    Seconds(0.6f);
    EXPECT_FALSE(m->isBlending());
    EXPECT_EQ(m->previewFrameMaterial->color, s3->previewFrameColor);
    EXPECT_EQ(m->previewManualBackMaterial->color, s3->previewManualBackColor);
}

TEST_F(LevelPreviewTest, TheTasksWindowDrawsTheLevelOnceOnAPhoneAndATablet) {
    for (auto size : {std::pair{1080, 1920}, std::pair{1536, 2048}}) {
        // Lives until the end of the pass, so the window is opened, counted and closed at the same
        // screen size.
        engine::Screen screen(size.first, size.second);
        Profile::currentLevelsList = Profile::preset;
        Profile::currentLevel = Profile::preset->LoadLevelInfo("3");
        ASSERT_TRUE(Profile::currentLevel);
        TasksWindow* w = TasksWindow::Open(TasksWindow::Mode::Preview);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(WaitShown(w));
        auto previews = w->gameObject()->GetComponentsInChildren<LevelPreview>(true);
        ASSERT_EQ(previews.size(), 1u) << size.first;
        // Asks for the manager anew each time, since it may not exist yet on the first tries.
        ASSERT_TRUE(RunUntil([&] { return Manager(previews[0]) && Manager(previews[0])->mainRoutine &&
                                          Manager(previews[0])->mainRoutine->isCreated(); }));
        Routine* routine = Manager(previews[0])->mainRoutine.get();
        EXPECT_EQ(routine->gameObject()->GetComponentsInChildren<PreviewNode>(true).size(),
                  Profile::currentLevel->info()->mainRoutine->nodes.size());
        // Every piece of the routine is drawn by exactly one view, once.
        std::map<const engine::Renderer*, int> drawn;
        // Walks the views under every root, not just the preview's own. A piece that two views
        // collect counts 2, and one that none collects is read from the map as 0; both fail.
        for (engine::GameObject* root : engine.roots())
            for (engine::CameraView* v : root->GetComponentsInChildren<engine::CameraView>())
                for (engine::Renderer* r : v->Collect()) ++drawn[r];
        const auto pieces = routine->gameObject()->GetComponentsInChildren<engine::Renderer>();
        // Without this the loop below would pass with nothing to check.
        ASSERT_FALSE(pieces.empty());
        for (engine::Renderer* r : pieces) EXPECT_EQ(drawn[r], 1) << r->gameObject()->name() << " at " << size.first;
        w->Close();
        // The old window has to be gone before the next pass, or its preview could be counted
        // along with the new one.
        ASSERT_TRUE(RunUntil([] { return WindowsManager::isAllWindowsClosed(); }));
        Frames(2);
    }
}

TEST_F(LevelPreviewTest, NoLevelOrNoNodesMakesNoPreview) {
    // The first case has no current level; the second has one whose routine is empty, which cannot
    // be fitted. In both the preview object itself is still made.
    for (auto level : {std::shared_ptr<LevelInfo>(), Level("")}) {
        LevelPreview* p = Make(level);
        ASSERT_NE(p, nullptr);
        Frames(2);
        EXPECT_FALSE(p->game);
        EXPECT_FLOAT_EQ(p->gameObject()->localScale().x, 0.0f);  // its part stays hidden
    }
}

TEST_F(LevelPreviewTest, OnlyTheManagerItNamesClearsTheInstance) {
    LevelPreview* a = Make(Level(R"({"id":1,"t":"b","x":0,"y":0})"));
    Frames(1);
    LevelPreview* b = Make(Level(R"({"id":1,"t":"b","x":0,"y":0})"));
    // Both previews are alive here, and the instance names the later one.
    Frames(1);
    PreviewRoutinesManager* newer = Manager(b);
    EXPECT_EQ(PreviewRoutinesManager::instance(), newer);
    // The older manager goes first. If it cleared the instance without checking that it was the
    // one named, the preview still on screen would lose its manager.
    engine::GameObject::Destroy(a->gameObject());
    Frames(1);
    EXPECT_EQ(PreviewRoutinesManager::instance(), newer);
    engine::GameObject::Destroy(b->gameObject());
    Frames(1);
    EXPECT_EQ(PreviewRoutinesManager::instance(), nullptr);
}

}  // namespace
