/*
 * Measures when the parts of a window appear and disappear, and how the window's own completion
 * depends on them. The fixture builds three parts under one window, and callbacks write the
 * engine's unscaled time into lists as each part finishes. Tests show or hide the window, run
 * frames of 1 ms and compare the recorded times with the expected stagger. Others interrupt one
 * animation with its opposite and check which of them wins.
 */
#include "ui/PartsWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/WindowPart.h"
#include "ui/WindowsManager.h"

namespace {

// A parts window with three default parts (grow in, the common 0.04 s step), driven in 1 ms
// frames so the start of each part can be read off to the millisecond.
class PartsWindowTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.001f;

    PartsWindowTest() {
        // The manager comes first, then the parts, and the window component last, when all its
        // children already exist. The parts are created in the order A, B, C, the order in which
        // the tests expect them to start.
        engine::GameObject::Create("WindowsManager")->AddComponent<WindowsManager>();
        engine::GameObject* root = engine::GameObject::Create("Parts");
        for (const char* name : {"A", "B", "C"}) {
            auto* part = engine::GameObject::Create(name, root)->AddComponent<WindowPart>();
            part->OnShowComplete.Add([this](WindowPart*) { shownAt.push_back(Now()); });
            part->OnHideComplete.Add([this](WindowPart*) { hiddenAt.push_back(Now()); });
            parts.push_back(part);
        }
        window = root->AddComponent<PartsWindow>();
        window->OnShowComplete.Add([this](Window*) { windowShownAt = Now(); });
        window->OnHideComplete.Add([this](Window*) { windowHiddenAt = Now(); });
    }

    // Unscaled time, so the measurements do not depend on the game's time scale.
    double Now() const { return engine::Time::unscaledTime(); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) engine.Tick(kStep);
    }

    engine::Engine engine;
    std::vector<WindowPart*> parts;
    PartsWindow* window = nullptr;
    std::vector<double> shownAt, hiddenAt;
    // -1 means "not completed yet"; engine time is never negative, so the sign alone tells whether
    // the callback ran.
    double windowShownAt = -1, windowHiddenAt = -1;
};

TEST_F(PartsWindowTest, PartsStartOneStepApartAndTheLastOneCompletesTheWindow) {
    for (WindowPart* p : parts) EXPECT_EQ(p->gameObject()->localScale(), engine::Vector3::Zero());
    engine.Tick(kStep);
    window->Show(false);
    const double frameEnd = Now();  // the parts start at the end of this frame
    engine.Tick(kStep);
    Run(0.5f);
    ASSERT_EQ(shownAt.size(), 3u);
    // A part takes 0.30 s to grow, and each one starts 0.04 s after the one before: 0.30, 0.34,
    // 0.38. The tolerance of 0.0025 allows two frames of 1 ms, far less than one step.
    const double expected[] = {0.30, 0.34, 0.38};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(shownAt[i] - frameEnd, expected[i], 0.0025) << "part " << i;
    // Exact equality is meant: the window must complete in the very frame in which its last part
    // does, when the clock reads the same for both.
    EXPECT_DOUBLE_EQ(windowShownAt, shownAt[2]);
    EXPECT_TRUE(window->showComplete());
    for (WindowPart* p : parts) EXPECT_EQ(p->gameObject()->localScale(), engine::Vector3::One());
}

TEST_F(PartsWindowTest, HidesStartHalfAStepApart) {
    window->Show(true);
    engine.Tick(kStep);
    ASSERT_TRUE(window->showComplete());
    // Unlike a show, a hide is measured from the call itself, with no frame in between.
    const double start = Now();
    window->Hide(false);
    Run(0.5f);
    ASSERT_EQ(hiddenAt.size(), 3u);
    // The same 0.30 s for each part, but a step of 0.04 / 2 = 0.02 s between them.
    const double expected[] = {0.30, 0.32, 0.34};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(hiddenAt[i] - start, expected[i], 0.0025) << "part " << i;
    EXPECT_DOUBLE_EQ(windowHiddenAt, hiddenAt[2]);
}

TEST_F(PartsWindowTest, AShowDuringTheHideWinsAndTheWindowLives) {
    window->Show(true);
    engine.Tick(kStep);
    window->Hide(false);
    // The hide needs 0.34 s in all, so at 0.1 s the parts are partly shrunk and the new show has
    // to start from there.
    Run(0.1f);
    window->Show(false);
    // Longer than the rest of the hide and than a full show of 0.38 s, so either would have
    // finished by now if it were still running.
    Run(0.6f);
    EXPECT_LT(windowHiddenAt, 0.0);  // the interrupted hide never completes
    EXPECT_TRUE(window->showComplete());
    EXPECT_FALSE(window->gameObject()->isDestroyed());
    for (WindowPart* p : parts) EXPECT_EQ(p->gameObject()->localScale(), engine::Vector3::One());
}

TEST_F(PartsWindowTest, AHideInTheFrameOfTheShowKeepsThePartsHidden) {
    // Parts start only at the end of the frame of a show, so the hide arrives before any has begun
    // to grow. No part may report itself shown, yet the window must still complete its hide.
    window->Show(false);
    window->Hide(false);
    Run(0.6f);
    EXPECT_TRUE(shownAt.empty());
    EXPECT_GE(windowHiddenAt, 0.0);
}

// The three kinds give no delay, the shared 0.04 s step behind the stagger above, or the part's
// own customDelay.
TEST(WindowPartTest, DelayFollowsItsKind) {
    engine::Engine engine;
    auto* part = engine::GameObject::Create("P")->AddComponent<WindowPart>();
    part->delayKind = DelayKind::None;
    EXPECT_FLOAT_EQ(part->delay(), 0.0f);
    part->delayKind = DelayKind::Common;
    EXPECT_FLOAT_EQ(part->delay(), 0.04f);
    part->delayKind = DelayKind::Custom;
    part->customDelay = 0.25f;
    EXPECT_FLOAT_EQ(part->delay(), 0.25f);
}

}  // namespace
