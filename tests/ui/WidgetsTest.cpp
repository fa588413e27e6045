// The small widgets of windows and screens: loading percentages and typed-out texts.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/LoadingIndicator.h"
#include "ui/TypingTextEffect.h"

namespace {

// The name ends up in the generated test's name, so it must be unique in the list and hold only
// letters, digits or underscores.
struct PercentCase {
    const char* name;
    float progress;
    const char* shown;
};

class LoadingIndicatorPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(LoadingIndicatorPercent, ShowsTheWholePercentRoundedDown) {
    engine::Engine engine;
    engine::GameObject* o = engine::GameObject::Create("Indicator");
    auto* text = engine::GameObject::Create("Value", o)->AddComponent<engine::Text>();
    auto* indicator = o->AddComponent<LoadingIndicator>();
    indicator->value = text;
    indicator->SetProgress(GetParam().progress);
    EXPECT_EQ(text->text, GetParam().shown);
}

// Out-of-range progress is clamped: 1.5 shows 100% and -3 shows 0%. The rest pins the rounding:
// 0.999 gives 99.9 and shows 99%, and the largest float below 1 must not reach 100%. 0.29f is
// stored slightly under 0.29, so cutting its exact product with 100 would show 28%.
INSTANTIATE_TEST_SUITE_P(Values, LoadingIndicatorPercent,
                         ::testing::Values(PercentCase{"Half", 0.42f, "42%"}, PercentCase{"Over", 1.5f, "100%"},
                                           PercentCase{"Done", 1.0f, "100%"}, PercentCase{"AlmostDone", 0.999f, "99%"},
                                           PercentCase{"LastFloatBelowOne", 0.99999994f, "99%"},
                                           PercentCase{"StoredJustBelow", 0.29f, "29%"},
                                           PercentCase{"Negative", -3.0f, "0%"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingIndicatorTest, TheSameValueTwiceChangesNothing) {
    engine::Engine engine;
    engine::GameObject* o = engine::GameObject::Create("Indicator");
    auto* text = o->AddComponent<engine::Text>();
    auto* indicator = o->AddComponent<LoadingIndicator>();
    indicator->value = text;
    indicator->SetProgress(0.5f);
    // A marker written past the indicator: if the second, equal SetProgress wrote again, "50%"
    // would replace it.
    text->SetText("kept");
    indicator->SetProgress(0.5f);
    EXPECT_EQ(text->text, "kept");
    EXPECT_FLOAT_EQ(indicator->progress(), 0.5f);
}

class TypingTextEffectTest : public ::testing::Test {
protected:
    TypingTextEffectTest() {
        engine::GameObject* o = engine::GameObject::Create("Typing");
        text = o->AddComponent<engine::Text>();
        effect = o->AddComponent<TypingTextEffect>();
        effect->OnShowComplete.Add([this] { ++completed; });
        // One tick passes before each test body, so the effect has been through a frame before it
        // gets a text.
        engine.Tick(kStep);
    }
    static constexpr float kStep = 0.005f;
    engine::Engine engine;
    engine::Text* text = nullptr;
    TypingTextEffect* effect = nullptr;
    int completed = 0;
};

TEST_F(TypingTextEffectTest, ThreeLettersCompleteOnTheFourthStep) {
    effect->ShowText("abc");
    std::vector<std::string> seen;
    double start = engine::Time::unscaledTime(), doneAt = -1;
    // Stops after 60 ticks, 0.3 s, so an effect that does not complete fails the test instead of
    // hanging it. Only changes of the text are recorded.
    for (int i = 0; i < 60 && completed == 0; ++i) {
        engine.Tick(kStep);
        if (seen.empty() || seen.back() != text->text) seen.push_back(text->text);
        if (completed) doneAt = engine::Time::unscaledTime();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "ab", "abc"}));
    EXPECT_EQ(completed, 1);
    // Four steps of 0.03 s make 0.12 s: one for each letter and a last one before the event. The
    // 1e-6 absorbs rounding in the summed ticks, and the upper bound leaves a few ticks of slack.
    EXPECT_GE(doneAt - start, 0.12 - 1e-6);
    EXPECT_LT(doneAt - start, 0.14);
    for (int i = 0; i < 20; ++i) engine.Tick(kStep);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(text->text, "abc");
}

TEST_F(TypingTextEffectTest, TypesWholeLettersOfMultiByteText) {
    const std::string hindi = "नमस्ते";  // six code points, three bytes each
    effect->ShowText(hindi);
    for (int i = 0; i < 200 && completed == 0; ++i) {
        engine.Tick(kStep);
        // With three bytes per code point, a cut inside one leaves a remainder, as 4 bytes would
        // leave 1. The comparison below also requires the shown part to be a prefix of the full
        // text.
        EXPECT_EQ(text->text.size() % 3, 0u) << "a letter was cut";
        EXPECT_EQ(hindi.compare(0, text->text.size(), text->text), 0);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(text->text, hindi);
}

TEST_F(TypingTextEffectTest, SetTextShowsAtOnceWithoutAnEvent) {
    effect->SetText("done");
    // Checked before any tick, so SetText has to write the text itself.
    EXPECT_EQ(text->text, "done");
    EXPECT_EQ(effect->mode, 1);
    for (int i = 0; i < 20; ++i) engine.Tick(kStep);
    EXPECT_EQ(completed, 0);
}

}  // namespace
