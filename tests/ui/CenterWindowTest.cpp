/*
 * Checks the show and hide animation of a centred window that is built from a template and driven
 * frame by frame without a display. The fixture starts a windows manager, instantiates the
 * template and keeps pointers to the window and its two alpha groups. The tests then call Show or
 * Hide, advance the engine and read scale, alpha and active state. Hiding destroys the window, so
 * the fixture's raw pointers must not be used once a later frame has run.
 */
#include "ui/CenterWindow.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/AlphaGroup.h"
#include "ui/WindowsManager.h"

namespace {

using engine::Vector3;

class CenterWindowTest : public ::testing::Test {
protected:
    // The engine member is constructed before this body runs, so objects can be created here. The
    // template's "Background" and "Container" entries name the two children, and instantiating it
    // resolves them to the AlphaGroup components on those children.
    CenterWindowTest() {
        engine::GameObject::Create("WindowsManager")->AddComponent<WindowsManager>();
        auto tmpl = engine::Templates::FromText(R"({"name": "Centre",
            "components": [{"type": "CenterWindow", "background": "Background", "container": "Container"}],
            "children": [{"name": "Background", "components": [{"type": "AlphaGroup"}]},
                         {"name": "Container", "components": [{"type": "AlphaGroup"}]}]})");
        engine::GameObject* root = engine::Templates::Instantiate(*tmpl);
        window = root->GetComponent<CenterWindow>();
        background = window->background.get();
        container = window->container.get();
    }
    // Frames of 10 ms; the added 0.5 rounds to the nearest whole frame, so 0.12 s runs 12 of them.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) engine.Tick(0.01f);
    }
    engine::Engine engine;
    engine::AlphaGroup* background = nullptr;
    engine::AlphaGroup* container = nullptr;
    CenterWindow* window = nullptr;
};

TEST_F(CenterWindowTest, GrowsFromNinetyPercentInATwoTenthSecondShow) {
    EXPECT_FALSE(container->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(container->gameObject()->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(container->alpha, 0.0f);
    window->Show(false);
    // Half of the 0.2 s show: the scale must be strictly between 0.9 and 1, and the show not yet
    // complete.
    Run(0.1f);
    EXPECT_FALSE(window->showComplete());
    EXPECT_GT(container->gameObject()->localScale().x, 0.9f);
    EXPECT_LT(container->gameObject()->localScale().x, 1.0f);
    // Brings the total to 0.22 s, two frames past the end, so rounding in the summed frame times
    // cannot leave the show unfinished.
    Run(0.12f);
    EXPECT_TRUE(window->showComplete());
    EXPECT_FLOAT_EQ(container->gameObject()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(container->alpha, 1.0f);
    EXPECT_FLOAT_EQ(background->alpha, 1.0f);
}

TEST_F(CenterWindowTest, AnImmediateHideHidesEverythingAndDestroysTheWindow) {
    window->Show(true);
    ASSERT_TRUE(window->showComplete());
    bool hidden = false;
    window->OnHideComplete.Add([&](Window*) { hidden = true; });
    window->Hide(true);
    // No frame has run since the call, so an immediate hide must fire its callback before it
    // returns.
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(container->gameObject()->activeSelf());
    EXPECT_FALSE(background->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(container->gameObject()->localScale().x, 0.9f);
    // Destruction is only marked at this point, and the object can still be read; the tick below
    // lets the manager drop it.
    EXPECT_TRUE(window->gameObject()->isDestroyed());
    engine.Tick(0.01f);
    EXPECT_TRUE(WindowsManager::isAllWindowsClosed());
}

TEST_F(CenterWindowTest, AHideDuringTheShowNeverCompletesTheShow) {
    int completes = 0;
    // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle after
    // the hide.
    engine::Ref<CenterWindow> alive(window);
    window->OnShowComplete.Add([&](Window*) { ++completes; });
    window->Show(false);
    Run(0.05f);
    // Called a quarter of the way into the show. The 0.4 s that follow would have been enough for
    // the show to finish, so a count of zero proves that it was cancelled.
    window->Hide(false);
    Run(0.4f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(alive);  // destroyed at the end of its hide
}

}  // namespace
