/*
 * Drives the skip window through its buttons. The target it is opened for sets the price in skips,
 * and price and count together decide the message, the count label and which buttons are offered.
 * Paying marks the levels passed over as skipped and moves the current level on; an ad watched to
 * its end adds one skip and brings a notice. Progress and the count live in the static Profile, so
 * each window test starts a game before opening the window. Level ids count from 1 but indexes
 * from 0: level "7" is index 6.
 */
#include "screens/SkipWindow.h"

#include <gtest/gtest.h>

#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "screens/ConsumablesTestSupport.h"
#include "screens/KeyedText.h"

namespace {

using consumablestest::ConsumablesTest;

class SkipWindowTest : public ConsumablesTest {
protected:
    // Opens the window for a level id, an episode, or neither, which stands for the current level.
    // The targets are written after ShowWindow and before the two frames, so frames must not run
    // in between. Returns null when no window was shown.
    SkipWindow* Open(const std::string& level, const EpisodeInfo* episode = nullptr) {
        auto* w = WindowsManager::ShowWindow<SkipWindow>("SkipWindow");
        if (!w) return nullptr;
        if (!level.empty()) w->skipToLevel = Profile::preset->GetLevel(level);
        w->skipToEpisode = episode;
        Frames(2);
        return w;
    }
};

// The price is the target's index less that of the first unfinished level. With indexes 0 to 2
// completed, level "7" costs 6 - 3 = 3, and the second episode, which starts at level 17, costs 16
// - 3 = 13. Skipping the current level costs 1.
TEST_F(SkipWindowTest, SetUpByTarget) {
    StartGame();
    Complete(3);  // the first unfinished level is the fourth
    const EpisodeInfo* second = &Profile::preset->info().episodes[1];
    struct Case {
        const char* level;
        const EpisodeInfo* episode;
        int required;
        const char* key;
    };
    // The key's ending runs one behind the price: a price of 1 takes Zero, 2 takes One and 3 takes
    // Many.
    const Case cases[] = {{"7", nullptr, 3, "SkipWindow_SkipLevel_Many"},
                          {"5", nullptr, 1, "SkipWindow_SkipLevel_Zero"},
                          {"6", nullptr, 2, "SkipWindow_SkipLevel_One"},
                          {"", second, 13, "SkipWindow_SkipEpisode"},
                          {"", nullptr, 1, "SkipWindow_SkipCurrent"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SkipWindow* w = Open(c.level, c.episode);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->requiredSkipsCount, c.required);
        EXPECT_EQ(w->MakePlan().messageKey, c.key);
        EXPECT_EQ(w->lastLevelIndex, 3);
        const std::string required = c.required == 1 ? "SkipWindow_RequiredSkips_One" : "SkipWindow_RequiredSkips_Many";
        const bool current = std::string(c.key) == "SkipWindow_SkipCurrent";
        // The sentence naming the price must appear in the message for each target except the
        // current level, where it must be absent.
        EXPECT_EQ(w->message->text.find(KeyedText::Format("", required, {std::to_string(c.required), KeyedText::Units(c.required, "Skip")})) !=
                      std::string::npos,
                  !current)
            << w->message->text;
        // Three skips: enough for up to three levels, else the disabled twin and the pointing ads button.
        EXPECT_EQ(w->skipButton->gameObject()->activeSelf(), c.required <= 3);
        EXPECT_EQ(w->disabledSkipButton->gameObject()->activeSelf(), c.required > 3);
        EXPECT_EQ(w->adsButton->focusAnimation->activeSelf(), c.required > 3);
        // The window is closed and given two frames to go, so that the next case opens its own.
        WindowsManager::HideAllWindows(true);
        Frames(2);
    }
}

// The label depends on the price as well as the count: 2 skips are NotEnough for level "7", which
// costs 3, while 1 skip for level "5", which costs 1, reads One.
TEST_F(SkipWindowTest, CountLabels) {
    StartGame();
    Complete(3);
    struct Case {
        int skips;
        const char* level;
        const char* key;
    };
    const Case cases[] = {{0, "7", "SkipWindow_SkipsCount_Zero"},
                          {2, "7", "SkipWindow_SkipsCount_NotEnough"},
                          {1, "5", "SkipWindow_SkipsCount_One"},
                          {5, "7", "SkipWindow_SkipsCount_Many"},
                          {-4, "5", "SkipWindow_SkipsCount_Zero"}};  // a negative count reads as none
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Profile::SetSkipsCount(c.skips);
        SkipWindow* w = Open(c.level);
        ASSERT_NE(w, nullptr);
        const int n = std::max(0, c.skips);
        // The text for zero takes no arguments; the others take the number and its unit word.
        const std::vector<std::string> args = n == 0 ? std::vector<std::string>{} : std::vector<std::string>{std::to_string(n), KeyedText::Units(n, "Skip")};
        EXPECT_EQ(w->skipsCountLabel->text, KeyedText::Format("", c.key, args));
        // The labels follow the count while the window is open.
        Profile::SetSkipsCount(n + 10);
        // The count is now at least 10, above either price used here, so whatever the case began
        // with, the label turns to Many and the skip button comes on.
        EXPECT_EQ(w->skipsCountLabel->text, KeyedText::Format("", "SkipWindow_SkipsCount_Many", {std::to_string(n + 10), KeyedText::Units(n + 10, "Skip")}));
        EXPECT_TRUE(w->skipButton->gameObject()->activeSelf());
        WindowsManager::HideAllWindows(true);
        Frames(2);
    }
}

TEST_F(SkipWindowTest, SkipsArePaidOnceForTheLevelsPassedOver) {
    StartGame();
    Complete(3);
    Profile::SetSkipsCount(3);
    SkipWindow* w = Open("7");
    ASSERT_TRUE(WaitShown(w));
    Press(w->gameObject(), "Panel/SkipButton");
    Press(w->gameObject(), "Panel/SkipButton");  // still live under the fade: nothing more
    EXPECT_EQ(Profile::skipsCount(), 0);
    // Levels 4, 5 and 6 are paid for and marked. The target itself, index 6, is only made current
    // and stays uncompleted.
    for (int i : {3, 4, 5}) EXPECT_EQ(State(i), LevelState::Skipped) << i;
    EXPECT_EQ(State(6), LevelState::Uncompleted);
    ASSERT_TRUE(Profile::currentLevel);
    EXPECT_EQ(Profile::currentLevel->id(), "7");
    EXPECT_EQ(Profile::preset->pageIndex(), 0);
    ASSERT_TRUE(RunUntil([this] { return engine.scenes().activeScene() == "EpisodeLevels"; }));
}

// With indexes 0 to 5 completed, the first unfinished is 6, so level "5" gives 4 - 6 = -2. A price
// of zero or less must neither need skips nor change the count, and completed levels must not turn
// into skipped ones.
TEST_F(SkipWindowTest, ATargetNotBehindAnyUnfinishedLevelCostsNothing) {
    StartGame();
    Complete(6);
    Profile::SetSkipsCount(0);
    SkipWindow* w = Open("5");
    ASSERT_TRUE(WaitShown(w));
    EXPECT_LE(w->requiredSkipsCount, 0);
    Press(w->gameObject(), "Panel/SkipButton");
    EXPECT_EQ(Profile::skipsCount(), 0);
    EXPECT_EQ(State(5), LevelState::Completed);
    EXPECT_EQ(Profile::currentLevel->id(), "5");
}

TEST_F(SkipWindowTest, SkippingTheCurrentLevelMovesOnLikeTheTasksWindow) {
    StartGame();
    Complete(15);
    // With no target set, the window works on Profile's current level, so the list and level have
    // to be in place before it opens.
    Profile::currentLevelsList = Profile::preset;
    Profile::currentLevel = Profile::preset->GetLevel("16");  // the last of the first episode
    SkipWindow* w = Open("");
    ASSERT_TRUE(WaitShown(w));
    Press(w->gameObject(), "Panel/SkipButton");
    EXPECT_EQ(State(15), LevelState::Skipped);
    // One of the three starting skips is spent.
    EXPECT_EQ(Profile::skipsCount(), 2);
    EXPECT_EQ(Profile::currentLevel->id(), "17");
    // A new episode opens: the episodes list shows its unlock rather than starting its level.
    ASSERT_TRUE(RunUntil([this] { return engine.scenes().activeScene() != "Lobby" && !engine.scenes().hasPendingLoad(); }));
    EXPECT_NE(engine.scenes().activeScene(), "Level");
}

TEST_F(SkipWindowTest, EarningBySkipAdWithAStepClock) {
    StartGame();
    Complete(3);
    Profile::SetSkipsCount(0);
    SkipWindow* w = Open("7");
    ASSERT_TRUE(WaitShown(w));

    // Watched to the end: one more skip, then the notice 0.1 s after the ad has closed.
    Press(w->gameObject(), "Panel/AdsButton");
    // The waiting window stands between the button press and the ad, and hides once the ad is on
    // screen.
    WaitingWindow* waiting = w->waitingWindow();
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->closeOnOutsideClick);
    ASSERT_TRUE(WaitShown(waiting));
    PressBack();  // the waiting window stays: its answer must find it
    EXPECT_TRUE(waiting->shown());
    ASSERT_TRUE(RunUntil([this] { return AdOnScreen() != nullptr; }, 3.0f));
    EXPECT_FALSE(waiting->shown());
    // The reward is counted while the ad is still open; closing it afterwards only starts the
    // delay before the notice.
    Seconds(15.2f);
    EXPECT_EQ(Profile::skipsCount(), 1);
    Press(AdOnScreen()->gameObject(), "AdCloseButton");
    // Checked on both sides of the 0.1 s delay: nothing at 0.05 s, the notice by 0.15 s.
    Seconds(0.05f);
    EXPECT_EQ(Notice(), nullptr);
    Seconds(0.1f);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->kind, MessageDialog::Kind::Skip);
    EXPECT_EQ(Notice()->message->text, KeyedText::Format("", "GotSkips_Message", {"1", KeyedText::Units(1, "GotSkip")}));
    EXPECT_EQ(Notice()->gameObject()->parent(), WindowsManager::instance()->dialogsLayer.get());
    // One skip against a price of 3 is still too few, but the open window's label has already
    // followed the new count.
    EXPECT_EQ(w->skipsCountLabel->text, KeyedText::Format("", "SkipWindow_SkipsCount_NotEnough", {"1", KeyedText::Units(1, "Skip")}));
    Notice()->Close();
    Frames(30);

    // Closed early: nothing, and the viewing error.
    Press(w->gameObject(), "Panel/AdsButton");
    ASSERT_TRUE(RunUntil([this] { return AdOnScreen() != nullptr; }, 3.0f));
    // Back after 3 seconds closes the ad before its end, so the count stays at the 1 earned above.
    Seconds(3);
    PressBack();
    Seconds(0.2f);
    EXPECT_EQ(Profile::skipsCount(), 1);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->kind, MessageDialog::Kind::NoAds);
    EXPECT_EQ(Notice()->message->text, Strings::Text("SkipWindow_ErrorViewingAds"));
}

// With the rewarded house ads set to 0 no ad comes. The error notice must wait until the waiting
// window is gone, and the skip count must not move.
TEST_F(SkipWindowTest, NoFillGivesTheLoadingErrorOnceTheWaitingWindowHasGone) {
    StartGame("\"houseAds\":{\"rewarded\":0}");
    SkipWindow* w = Open("7");
    ASSERT_TRUE(WaitShown(w));
    const int before = Profile::skipsCount();
    Press(w->gameObject(), "Panel/AdsButton");
    // Held as a Ref because the loop below waits for the window to be destroyed: the Ref then
    // turns false, where a plain pointer would dangle.
    engine::Ref<WaitingWindow> waiting = w->waitingWindow();
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(RunUntil([&] { return !waiting; }, 3.0f));
    EXPECT_EQ(Notice(), nullptr);  // one frame after the hide has ended
    Frames(2);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->kind, MessageDialog::Kind::NoInternet);
    EXPECT_EQ(Notice()->message->text, Strings::Text("SkipWindow_ErrorLoadingAds"));
    EXPECT_EQ(Profile::skipsCount(), before);
}

// Russian picks the form by the last digit, except that 11 to 14 go with the Five form: 21 takes
// One and 22 takes Two, but 12 and 111 take Five.
TEST(UnitWordsTest, RussianPluralForms) {
    engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    Localizing::Init("ru");
    Localizing::SetCurrentLanguage("ru");
    struct Case {
        long long n;
        const char* form;
    };
    const Case cases[] = {{1, "_One"}, {21, "_One"}, {2, "_Two"}, {3, "_Two"}, {4, "_Two"}, {22, "_Two"},
                          {5, "_Five"}, {11, "_Five"}, {12, "_Five"}, {14, "_Five"}, {111, "_Five"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        for (const char* p : {"Skip", "UseCharge", "GotDebugger"})
            EXPECT_EQ(KeyedText::Units(c.n, p), Strings::Text(std::string(p) + c.form));
    }
    // The language is shared by the whole program, so English is put back for the tests that run
    // after this one.
    Localizing::Init("en");
}

}  // namespace
