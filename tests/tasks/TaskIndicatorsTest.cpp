// The HUD's task indicators: which task each follows, their icons and texts, the bits row and
// the battery bar.
#include <cmath>

#include <gtest/gtest.h>

#include "../runtime/LevelSceneTestSupport.h"
#include "engine/Preferences.h"
#include "engine/ui/Graphic.h"
#include "level/ColourVision.h"
#include "level/MyUtils.h"
#include "runtime/CharactersManager.h"
#include "tasks/BatteryIndicator.h"
#include "tasks/BitsIndicator.h"
#include "tasks/SpeedIndicator.h"
#include "tasks/TaskItem.h"
#include "tasks/TimeIndicator.h"
#include "tasks/TouchesIndicator.h"
#include "tasks/WayIndicator.h"

namespace {
using leveltest::LevelSceneTest;
using leveltest::Straight;

// Checks what the HUD's task indicators show and when. The rules that need no scene, such as how
// many icons a bit target gets, which battery icon fits a target and how a charge becomes a
// colour, are called directly with chosen values. The other tests open a generated level, set the
// game's counters or the hero's battery by hand, step some frames and read the widgets. The frame
// between a change and its check is needed, because the indicators take up new values as the scene
// updates.
struct IconsCase {
    const char* name;
    float target;
    int icons;
    bool withValue;
};

class BitsIconsTest : public ::testing::TestWithParam<IconsCase> {};

// The cases from 1 to 6 give one icon for each whole unit, with the fraction cut off, so 2.9 gives
// two. A target of 7, and those below one, give a single icon, and the flag passed by pointer says
// that a number goes with it.
TEST_P(BitsIconsTest, SixOrFewerLightOneByOneOthersShowANumber) {
    bool withValue = false;
    EXPECT_EQ(BitsIndicator::IconsFor(GetParam().target, &withValue), GetParam().icons);
    EXPECT_EQ(withValue, GetParam().withValue);
}

INSTANTIATE_TEST_SUITE_P(Targets, BitsIconsTest,
                         ::testing::Values(IconsCase{"Six", 6.0f, 6, false}, IconsCase{"Seven", 7.0f, 1, true},
                                           IconsCase{"One", 1.0f, 1, false}, IconsCase{"Fraction", 2.9f, 2, false},
                                           IconsCase{"BelowOne", 0.5f, 1, true}, IconsCase{"Negative", -2.0f, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BatteryIconCase {
    const char* name;
    float target;
    const char* icon;
};

class BatteryIconTest : public ::testing::TestWithParam<BatteryIconCase> {};

// The cases fit a target divided by 25, rounded with halves to even and held between 1 and 4: 40
// gives 1.6 and so 2, 62.5 gives 2.5 and so 2, 10 gives 0.4 and is raised to 1, and 150 gives 6
// and is lowered to 4.
TEST_P(BatteryIconTest, HasOneToFourBarsByItsTarget) {
    auto info = std::make_shared<TaskInfo>(TaskType::BatteryLevel, CompareType::GreaterOrEqual, GetParam().target);
    EXPECT_EQ(TaskItem::IconName(TaskProfile(info)), GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Targets, BatteryIconTest,
                         ::testing::Values(BatteryIconCase{"Ten", 10.0f, "task_icon_batterylevel1"},
                                           BatteryIconCase{"Forty", 40.0f, "task_icon_batterylevel2"},
                                           BatteryIconCase{"HalfToEven", 62.5f, "task_icon_batterylevel2"},
                                           BatteryIconCase{"Full", 100.0f, "task_icon_batterylevel4"},
                                           BatteryIconCase{"AboveFull", 150.0f, "task_icon_batterylevel4"},
                                           BatteryIconCase{"Zero", 0.0f, "task_icon_batterylevel1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// For a kind other than the battery the name is "task_icon_" and the type's name in lower case,
// with no bar count after it.
TEST(TaskItemIconTest, IsNamedAfterTheKind) {
    auto info = std::make_shared<TaskInfo>(TaskType::MaxSpeed, CompareType::Greater, 3.0f);
    EXPECT_EQ(TaskItem::IconName(TaskProfile(info)), "task_icon_maxspeed");
}

TEST(BatteryColourTest, BlendsGreenYellowAndRedByTheCharge) {
    BatteryIndicator b;
    const engine::Color green = *MyUtils::HexToColor("099a0c"), yellow = *MyUtils::HexToColor("c7970a"),
                        red = *MyUtils::HexToColor("d40d0d");
    // Leaves room for rounding in the blend and does not look at alpha.
    auto near = [](const engine::Color& a, const engine::Color& e) {
        return std::abs(a.r - e.r) < 1e-4f && std::abs(a.g - e.g) < 1e-4f && std::abs(a.b - e.b) < 1e-4f;
    };
    EXPECT_TRUE(near(b.BatteryColor(1.0f), green));
    EXPECT_TRUE(near(b.BatteryColor(0.8f), green));
    // An even mix at 0.7, although 0.7 lies nearer to 0.8 than to 0.5, means that yellow holds for
    // a stretch above 0.5. If the blend is linear and ends at 0.8, it begins at 0.6.
    EXPECT_TRUE(near(b.BatteryColor(0.7f), engine::Color::LerpUnclamped(yellow, green, 0.5f)));
    EXPECT_TRUE(near(b.BatteryColor(0.5f), yellow));
    EXPECT_TRUE(near(b.BatteryColor(0.3f), engine::Color::LerpUnclamped(red, yellow, 0.5f)));
    EXPECT_TRUE(near(b.BatteryColor(0.1f), red));
}

class IndicatorSceneTest : public LevelSceneTest {
protected:
    template <typename T>
    T* Find() {
        // The argument asks for inactive objects too, so an indicator that is switched off can
        // still be found and asked whether it is shown.
        return scene->GetComponentInChildren<T>(true);
    }
};

TEST_F(IndicatorSceneTest, EachShowsOnlyWithItsTaskAndFollowsTheLargestTarget) {
    // Two tap tasks, at most 2 and at most 4, share one indicator, which follows the 4. There is
    // no task for time, distance or bits, so those three indicators stay hidden.
    UseLevel(Straight(R"({"t":"tc","c":"<=","v":2},{"t":"tc","c":"<=","v":4},{"t":"ms","c":">=","v":3})"));
    Open();
    Frames(2);
    ASSERT_TRUE(Find<TouchesIndicator>()->task);
    EXPECT_EQ(Find<TouchesIndicator>()->task->taskValue(), 4.0f);
    EXPECT_TRUE(Find<TouchesIndicator>()->shown());
    EXPECT_TRUE(Find<SpeedIndicator>()->shown());
    EXPECT_TRUE(Find<BatteryIndicator>()->shown()) << "the battery always shows";
    // Without a battery task it is lit but has nothing met to tick.
    EXPECT_TRUE(Find<BatteryIndicator>()->icon->highlighted());
    EXPECT_EQ(Find<BatteryIndicator>()->icon->iconFrame->sprite, "UI/ring");
    EXPECT_FALSE(Find<TimeIndicator>()->shown());
    EXPECT_FALSE(Find<WayIndicator>()->shown());
    EXPECT_FALSE(Find<BitsIndicator>()->shown());
    // Taps counted so far against the target, lit while it holds.
    EXPECT_EQ(Find<TouchesIndicator>()->value->text, "0 taps");
    EXPECT_TRUE(Find<TouchesIndicator>()->icon->highlighted());
    // Met and unmet differ in shape too: the met frame is the ticked ring.
    EXPECT_EQ(Find<TouchesIndicator>()->icon->iconFrame->sprite, "UI/ring_met");
    // One tap more than the followed target of 4, so the condition fails and the icon goes out on
    // the next frame.
    game().touches = 5;
    Frames(1);
    EXPECT_EQ(Find<TouchesIndicator>()->value->text, "5 taps");
    EXPECT_FALSE(Find<TouchesIndicator>()->icon->highlighted());
    EXPECT_EQ(Find<TouchesIndicator>()->icon->iconFrame->sprite, "UI/ring");
}

TEST_F(IndicatorSceneTest, TheBatteryBarTakesTheColourBlindPaletteAtOnce) {
    UseLevel(Straight(R"({"t":"bl","c":">","v":50})"));
    ColourVision::Init();
    Open();
    Frames(2);
    // Looks the colour up afresh at each call, since the indicator changes it while the scene
    // runs.
    auto fillColour = [&] { return Find<BatteryIndicator>()->fill->GetComponent<engine::Graphic>()->color; };
    const engine::Color ordinary = *MyUtils::HexToColor("099a0c");
    // The colours can be compared exactly because the battery is still nearly full, in the range
    // where the bar is plain green without any blend.
    EXPECT_EQ(fillColour(), ordinary);
    ColourVision::SetMode(ColourVisionMode::Deutan);  // as the settings window does, mid-play
    Frames(1);
    EXPECT_EQ(fillColour(), ColourVision::Color("battery.full", ordinary));
    EXPECT_NE(fillColour(), ordinary);
    // The mode is static, so it is switched off again at the end, which also checks the way back
    // to the ordinary colour.
    ColourVision::SetMode(ColourVisionMode::Off);
    Frames(1);
    EXPECT_EQ(fillColour(), ordinary);
}

// The runner's level has an empty task list, yet three indicators are shown. With no small target
// to fill up to, the bits row takes its other form, one icon with a number.
TEST_F(IndicatorSceneTest, TheRunnerShowsItsDistanceBitsAndSpeedWithoutTimeOrTaps) {
    UseRunner(Straight("", 2000));
    Open();
    Frames(2);
    EXPECT_TRUE(Find<WayIndicator>()->shown());
    EXPECT_TRUE(Find<BitsIndicator>()->shown());
    EXPECT_TRUE(Find<SpeedIndicator>()->shown());
    EXPECT_FALSE(Find<TimeIndicator>()->shown());
    EXPECT_FALSE(Find<TouchesIndicator>()->shown());
    EXPECT_EQ(Find<BitsIndicator>()->icons.size(), 1u);
    EXPECT_TRUE(Find<BitsIndicator>()->showValue);
}

TEST_F(IndicatorSceneTest, ABitTargetOfSixLightsSixIconsOneByOne) {
    UseLevel(Straight(R"({"t":"cb","c":">=","v":6})"));
    Open();
    Frames(2);
    BitsIndicator* bits = Find<BitsIndicator>();
    ASSERT_EQ(bits->icons.size(), 6u);
    EXPECT_FALSE(bits->showValue);
    // The objects are named from 1 while the list is indexed from 0.
    EXPECT_EQ(bits->icons[5]->gameObject()->name(), "Icon6");
    game().bits = 2;
    Frames(1);
    // Two bits light the icons at index 0 and 1 and leave the other four dark. The icons
    // themselves give the count here, so the text stays empty.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bits->icons[static_cast<size_t>(i)]->highlighted(), i < 2) << i;
    EXPECT_TRUE(bits->value->text.empty());
}

// The bar's end moves in whole pixels: while the charge drains by less than a pixel of bar the
// HUD panel stays as it was (and is copied from its picture), and the percentage stays exact.
TEST_F(IndicatorSceneTest, TheBatteryBarMovesByWholePixels) {
    UseLevel(Straight(""));
    Open();
    Frames(2);
    BatteryIndicator* battery = Find<BatteryIndicator>();
    // The bar's full length in screen pixels; the tests below use it to turn a pixel into a share
    // of the charge.
    const float pixels = battery->BarPixels();
    ASSERT_GT(pixels, 50.0f);
    // Sets the charge, lets one frame pass and returns the fill's horizontal scale, which is the
    // drawn share of the bar from 0 to 1.
    auto setCharge = [&](float charge) {
        game().charactersManager->heroStats.battery = charge;
        Frames(1);
        return battery->fill->localScale().x;
    };
    const float half = setCharge(0.5f);
    EXPECT_NEAR(half * pixels, std::round(half * pixels), 1e-3f) << "a whole number of pixels";
    // On a bar of 200 pixels, for example, half a charge is 100 pixels. A charge lower by 0.3 of a
    // pixel asks for 99.7, which still rounds to 100, while a whole pixel less gives 99.
    EXPECT_EQ(setCharge(0.5f - 0.3f / pixels), half) << "less than a pixel: the bar holds still";
    EXPECT_EQ(setCharge(0.5f + 0.3f / pixels), half);
    EXPECT_NEAR(setCharge(0.5f - 1.0f / pixels), half - 1.0f / pixels, 1e-4f) << "a pixel less: one pixel shorter";
    setCharge(0.333f);
    EXPECT_EQ(battery->value->text, "33 %");
}

TEST_F(IndicatorSceneTest, ALowBatteryBlinksEveryQuarterSecondAlsoWhilePaused) {
    UseLevel(Straight(R"({"t":"bl","c":">=","v":50})"));
    Open();
    Frames(2);
    BatteryIndicator* battery = Find<BatteryIndicator>();
    ASSERT_TRUE(battery->marker);
    // Positions along the bar are measured from its middle, so a target of 50 % lies at 0, give or
    // take one unit.
    EXPECT_NEAR(battery->marker->localPosition().x, 0.0f, 1.0f) << "a target of 50 sits mid-bar";
    game().charactersManager->heroStats.battery = 0.24f;
    // Paused before the toggles are counted, so the blinking cannot depend on the level's own time
    // going on.
    game().SetPaused(true);
    engine::GameObject* text = battery->value->gameObject();
    int toggles = 0;
    bool was = text->activeSelf();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        if (text->activeSelf() != was) ++toggles;
        was = text->activeSelf();
    }
    // Sixty frames are one second, which holds four quarter-second toggles. One more or one fewer
    // is allowed, because the count may begin anywhere within a blink.
    EXPECT_GE(toggles, 3);
    EXPECT_LE(toggles, 5);
    EXPECT_EQ(battery->value->text, "24 %");
    // The bar stops at whole pixels, so it may be off the exact charge by up to one pixel's share.
    EXPECT_NEAR(battery->fill->localScale().x, 0.24f, 1.0f / battery->BarPixels());
    game().charactersManager->heroStats.battery = 0.6f;
    Frames(1);
    // The charge may recover while the text is in its hidden half of the blink; the next frame has
    // to leave it switched on.
    EXPECT_TRUE(text->activeSelf());
}

}  // namespace
