/*
 * Checks how ScenesManager changes scenes behind a ScenesFade cover, using stub scenes that only
 * record being built. Tests ask for scenes through the static LoadScene and tick the engine by
 * hand in fixed steps. A change goes from closing cover through Empty to the target and then
 * uncovers, so final state is read only after Settle returns true. The handlers' counters run on
 * from the fixture's start unless a test resets them.
 */
#include "ui/ScenesManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/ScenesFade.h"
#include "ui/WindowsManager.h"

namespace {

// Scenes that only note that they were built, a persistent scenes manager with its fade and a
// windows manager, all headless.
class ScenesManagerTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    ScenesManagerTest() {
        for (const char* name : {"Empty", "A", "B", "C"})
            engine.scenes().Register(name, [this, name] {
                built.push_back(name);
                // The hook is emptied before it is called, so a hook that asks for "A" again does
                // not fire on the second build and loop forever.
                if (std::string(name) == "A" && whileBuildingA) std::exchange(whileBuildingA, nullptr)();
            });
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::GameObject* back = engine::GameObject::Create("Back", boot);
        back->AddComponent<engine::Image>();
        fade = boot->AddComponent<ScenesFade>();
        fade->back = back->GetComponent<engine::Image>();
        manager = boot->AddComponent<ScenesManager>();
        engine::GameObject::Create("Windows")->AddComponent<WindowsManager>();
        links[0] = ScenesManager::OnLoadComplete.Add([this] { ++loadsCompleted; });
        links[1] = ScenesManager::OnFadeOutComplete.Add([this] { ++covers; });
        links[2] = ScenesManager::OnFadeInComplete.Add([this] { ++uncovers; });
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame, so 0.1 s gives 6 ticks even if the float
        // division lands just under 6.
        for (int i = 0; i < static_cast<int>(s / kStep + 0.5f); ++i) engine.Tick(kStep);
    }
    // Runs until the cover has opened again.
    bool Settle() {
        // Gives up after 600 ticks, 10 s of game time, so a cover that never opens fails the test
        // instead of hanging it.
        for (int i = 0; i < 600; ++i) {
            if (!manager->coverShown() && !engine.scenes().hasPendingLoad()) return true;
            engine.Tick(kStep);
        }
        return false;
    }

    // Members are destroyed in reverse order: links go first, before the counters their handlers
    // write to, and the engine goes last.
    engine::Engine engine;
    ScenesFade* fade = nullptr;
    ScenesManager* manager = nullptr;
    std::vector<std::string> built;
    std::function<void()> whileBuildingA;  // runs once, while "A" is being built
    int loadsCompleted = 0, covers = 0, uncovers = 0;
    engine::ScopedConnection links[3];
};

TEST_F(ScenesManagerTest, FirstSceneOpensBehindAnOpaqueCoverAndPassesThroughEmpty) {
    ScenesManager::LoadScene("A", true);
    EXPECT_TRUE(fade->shown());
    EXPECT_FLOAT_EQ(fade->alphaFactor(), 1.0f);
    EXPECT_EQ(covers, 1);  // covered at once
    ASSERT_TRUE(Settle());
    EXPECT_EQ(built, (std::vector<std::string>{"Empty", "A"}));
    EXPECT_EQ(engine.scenes().activeScene(), "A");
    EXPECT_EQ(ScenesManager::currentScene(), "A");
    EXPECT_EQ(loadsCompleted, 1);
    EXPECT_EQ(uncovers, 1);
    EXPECT_FALSE(fade->shown());
    EXPECT_FLOAT_EQ(fade->colorFactor(), 0.0f);  // the start picture never shows again
    EXPECT_FALSE(fade->back->gameObject()->activeSelf());
}

TEST_F(ScenesManagerTest, ASecondRequestDuringTheFadeReplacesTheTargetWithOneFade) {
    ScenesManager::LoadScene("A", true);
    ASSERT_TRUE(Settle());
    built.clear();
    covers = loadsCompleted = 0;

    ScenesManager::LoadScene("B");
    Seconds(0.1f);  // the cover is still closing
    ASSERT_TRUE(fade->shown());
    ASSERT_EQ(covers, 0);
    ScenesManager::LoadScene("C");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(built, (std::vector<std::string>{"Empty", "C"}));
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(loadsCompleted, 1);
    EXPECT_EQ(engine.scenes().activeScene(), "C");
}

TEST_F(ScenesManagerTest, ARequestWhileTheTargetLoadsIsNotLost) {
    // Asked for while "A" is being loaded: another scene, or "A" again. The last request wins,
    // and the scene on screen is the one currentScene names.
    struct Case {
        const char* again;
        std::vector<std::string> built;
    };
    // "A" finishes building before the newer request is served, and that request passes through
    // Empty again even when it names "A" itself.
    const Case cases[] = {{"B", {"Empty", "A", "Empty", "B"}}, {"A", {"Empty", "A", "Empty", "A"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.again);
        // Starting from "C" makes the later load of "A" a real change of scene in both cases.
        ScenesManager::LoadScene("C", true);
        ASSERT_TRUE(Settle());
        built.clear();
        loadsCompleted = 0;
        whileBuildingA = [&] { ScenesManager::LoadScene(c.again); };
        ScenesManager::LoadScene("A");
        ASSERT_TRUE(Settle());
        EXPECT_EQ(built, c.built);
        EXPECT_EQ(engine.scenes().activeScene(), c.again);
        EXPECT_EQ(ScenesManager::currentScene(), c.again);
        // The overtaken load of "A" is not reported; only the final one counts.
        EXPECT_EQ(loadsCompleted, 1);
        EXPECT_FALSE(fade->shown());
    }
}

TEST_F(ScenesManagerTest, EveryWindowIsGoneOnceTheCoverHasClosed) {
    ScenesManager::LoadScene("A", true);
    ASSERT_TRUE(Settle());
    ASSERT_NE(WindowsManager::ShowMessage("bye"), nullptr);
    ScenesManager::LoadScene("B");
    Seconds(0.35f);
    // One cover from opening "A" and one from this change, as covers was not reset; 0.35 s is 21
    // ticks.
    EXPECT_EQ(covers, 2);
    EXPECT_TRUE(WindowsManager::isAllWindowsClosed());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(engine.scenes().activeScene(), "B");
}

TEST_F(ScenesManagerTest, AnUnknownSceneUncoversInsteadOfStayingBlack) {
    ScenesManager::LoadScene("A", true);
    ASSERT_TRUE(Settle());
    // No scene is registered under this name, so nothing gets built for it, yet the cover must
    // still open.
    ScenesManager::LoadScene("Nowhere");
    EXPECT_TRUE(Settle());
    EXPECT_FALSE(fade->shown());
}

}  // namespace
