// The small animator: named flags choose the last state whose flags all hold; entering it runs
// its steps on unscaled time from wherever the values stand.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/AlphaGroup.h"

namespace {

// Idle has no "when", so it holds whatever the flags are and is what remains when neither other
// state holds.
constexpr const char* kStar = R"({"name": "Star", "components": [
  {"type": "Animator", "states": [
    {"name": "Idle", "steps": [{"scale": [1, 1, 1], "duration": 0.2}]},
    {"name": "Selected", "when": {"Select": true}, "steps": [{"scale": [2, 2, 1], "duration": 0.5, "ease": "Linear"}]},
    {"name": "Flash", "when": {"Flash": true}, "steps": [{"target": "Fill", "alpha": 1, "duration": 0}]}]}],
  "children": [{"name": "Fill", "components": [{"type": "AlphaGroup", "alpha": 0}]}]})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        star = engine::Templates::Instantiate(*engine::Templates::FromText(kStar));
        animator = star->GetComponent<engine::Animator>();
        engine.Tick(1.0f / 60.0f);
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame, so float error cannot drop one: 0.25 s is
        // 15 frames, 0.3 s is 18.
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine.Tick(1.0f / 60.0f);
    }
    engine::Engine engine;
    engine::GameObject* star = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FlagsPickTheLastStateThatHoldsAndItsStepsRunUnscaled) {
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentState(), "Idle");
    engine::Time::SetTimeScale(0.0f);  // a paused game: windows still animate
    animator->SetBool("Select", true);
    EXPECT_EQ(animator->currentState(), "Selected");
    Seconds(0.25f);
    // Halfway through the linear 0.5 s from 1 to 2 the scale is 1.5; one frame moves it by about
    // 0.033, so the tolerance allows a frame either way.
    EXPECT_NEAR(star->localScale().x, 1.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(star->localScale().x, 2.0f);
    animator->SetBool("Flash", true);  // both hold: the later state wins
    EXPECT_EQ(animator->currentState(), "Flash");
    // Read with no tick since SetBool, so the value has to be set inside that call.
    EXPECT_FLOAT_EQ(star->Find("Fill")->GetComponent<engine::AlphaGroup>()->alpha, 1.0f) << "a zero duration sets at once";
    animator->SetBool("Flash", false);
    animator->SetBool("Select", false);
    EXPECT_EQ(animator->currentState(), "Idle");
    // Six frames are half of Idle's 0.2 s, so the scale must still be strictly between 2 and 1.
    Seconds(0.1f);
    EXPECT_GT(star->localScale().x, 1.0f) << "going back from where it stood";
    EXPECT_LT(star->localScale().x, 2.0f);
    // The time scale is set through a static call, not on this fixture's engine, so it is put
    // back.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, SettingAFlagToItsValueChangesNothing) {
    int entered = 0;
    engine::ScopedConnection c = animator->OnStateEnter.Add([&](const std::string&) { ++entered; });
    // A flag that was never set already reads false, so this is no change; only the first true
    // below enters a state.
    animator->SetBool("Select", false);
    animator->SetBool("Select", true);
    animator->SetBool("Select", true);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(animator->GetBool("Select"));
    EXPECT_FALSE(animator->GetBool("Unknown"));
}

}  // namespace
