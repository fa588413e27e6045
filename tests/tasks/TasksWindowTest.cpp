// The tasks window: the count-up after a win, the verdict's buttons, the rating prompt, the
// next-level rules and the task explanations.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../profile/ProfileTestSupport.h"
#include "../runtime/LevelSceneTestSupport.h"
#include "engine/Trace.h"
#include "engine/platform/UrlOpener.h"
#include "profile/PresetLevelsProfile.h"
#include "profile/Settings.h"
#include "runtime/HelpWindow.h"
#include "ui/ConfirmDialog.h"
#include "ui/SafeArea.h"
#include "ui/ScenesManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tasks/TasksWindowButtons.h"

namespace {
using leveltest::LevelSceneTest;
using leveltest::Straight;
using Mode = TasksWindow::Mode;

// Checks what the tasks window shows in its modes and where its buttons lead. The fixture builds a
// level, stores the tasks' results and opens the window as after a win; the tests then step
// frames, on which the counting, the verdict and the buttons depend. The rules for the rating
// prompt and the next level are called directly with tables of cases. The layout test plays a
// level to its win on several screens and compares the rectangles of buttons and indicators.
// Profile's current level and list are shared state and have to be set before a window opens.
class TasksWindowTest : public LevelSceneTest {
protected:
    // A won level's window over the given tasks with these sampled results.
    TasksWindow* OpenWin(const std::string& tasksJson, const std::vector<float>& temps) {
        UseLevel(Straight(tasksJson));
        const auto& records = Profile::currentLevel->tasks();
        // The results go in before the window opens, because its items count towards them. `temps`
        // may be shorter than the task list but not longer, since `records` is indexed without a
        // check.
        for (size_t i = 0; i < temps.size(); ++i) records[i]->SetTempValue(temps[i]);
        TasksWindow* w = TasksWindow::Open(Mode::LevelWin);
        Frames(1);
        return w;
    }
};

TEST_F(TasksWindowTest, ABatteryResultOf40CountsDownFrom100InTwentySteps) {
    TasksWindow* w = OpenWin(R"({"t":"bl","c":">=","v":30})", {40.0f});
    ASSERT_NE(w, nullptr);
    TaskItem* item = w->taskItems[0].get();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->lastValue->text, "100 %");
    std::vector<float> seen;
    int firstStep = -1, lastStep = -1;
    // Four seconds cover the wait of about one second before the first item starts, the second of
    // counting and a good margin in which no further step may appear.
    for (int i = 0; i < 60 * 4; ++i) {
        Frames(1);
        if (seen.empty() || item->counterValue != seen.back()) {
            // The first change sets firstStep and each later one overwrites lastStep. The value
            // seen on the first pass is the start and not a step, hence the check that `seen`
            // already holds something.
            if (!seen.empty()) (firstStep < 0 ? firstStep : lastStep) = i;
            seen.push_back(item->counterValue);
        }
    }
    ASSERT_EQ(seen.size(), 21u) << "the start and twenty steps";
    EXPECT_EQ(seen.front(), 100.0f);
    EXPECT_EQ(seen.back(), 40.0f);
    // The way from 100 to 40 is 60, so a twentieth of it is 3, and each step is 0.001 larger.
    // After nineteen steps the counter stands at 42.981; the twentieth would pass the result at
    // 39.98, so it ends on exactly 40.
    EXPECT_NEAR(seen[1], 100.0f - 3.001f, 1e-3f);
    EXPECT_EQ(item->lastValue->text, "40 %");
    // 0.05 s a step: the twenty steps take about a second.
    EXPECT_NEAR((lastStep - firstStep) / 60.0f, 19 * 0.05f, 0.1f);
}

TEST_F(TasksWindowTest, BitsOfZeroShowZeroAndFlashAboutAFewSecondsAfterOpening) {
    TasksWindow* w = OpenWin(R"({"t":"cb","c":"<=","v":2})", {0.0f});
    ASSERT_NE(w, nullptr);
    TaskItem* item = w->taskItems[0].get();
    bool won = false;
    // The handler writes to a local variable; the connection is declared after it and so is
    // released first.
    engine::ScopedConnection c = item->OnShowWin.Add([&](TaskItem&) { won = true; });
    // Selected after 1 s, the first (and last) step 0.5 s later, the flash 1.05 s after it.
    const float t = Until([&] { return won; }, 5.0f);
    // The tolerance is about four frames of a sixtieth of a second, since each of the three waits
    // can end only on a frame.
    EXPECT_NEAR(t, 1.0f + 0.5f + 1.05f, 0.07f);
    EXPECT_EQ(item->lastValue->text, "0 bits");
    EXPECT_TRUE(item->starAnimator->GetBool("Flash"));
    EXPECT_TRUE(w->hasButtons()) << "the main task's verdict brings the buttons";
    ASSERT_TRUE(w->buttons->nextButton);
    EXPECT_TRUE(w->buttons->nextButton->gameObject()->activeSelf());
}

TEST_F(TasksWindowTest, TheSecondItemStartsCountingThreeSecondsAfterTheFirst) {
    TasksWindow* w = OpenWin(R"({"t":"tc","c":"<=","v":5},{"t":"pt","c":"<","v":60})", {1.0f, 12.0f});
    ASSERT_NE(w, nullptr);
    // The animator is tested for null first, so an item without one simply counts as not selected.
    auto selected = [&](int i) { return w->taskItems[i]->starAnimator && w->taskItems[i]->starAnimator->GetBool("Select"); };
    const float first = Until([&] { return selected(0); }, 6.0f);
    // Until returns the time it waited from its own call, so the second wait is added to the first
    // to give a time since opening.
    const float second = first + Until([&] { return selected(1); }, 6.0f);
    EXPECT_NEAR(first, 1.0f, 0.05f);
    EXPECT_NEAR(second - first, 3.0f, 0.05f);
}

TEST_F(TasksWindowTest, AnUnmetMainTaskBringsTheLoseButtonsAndEveryFinalValueAtOnce) {
    // The main task asks for at least 3 bits and gets 1, so it fails. The second task is met with
    // 12 seconds, but its counting would normally start three seconds after the first.
    TasksWindow* w = OpenWin(R"({"t":"cb","c":">=","v":3},{"t":"pt","c":"<","v":60})", {1.0f, 12.0f});
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->hasButtons()) << "no buttons before the verdict";
    // The time returned is not needed: the next line checks whether the buttons came or the five
    // seconds ran out.
    Until([&] { return w->hasButtons(); }, 5.0f);
    ASSERT_TRUE(w->hasButtons());
    EXPECT_EQ(w->buttons->gameObject()->name(), "LoseButtons");
    EXPECT_EQ(w->taskItems[1]->lastValue->text, "12 seconds") << "the second item jumps to its result";
    EXPECT_FALSE(w->taskItems[1]->counting());
    EXPECT_TRUE(w->buttons->replayButton);
    EXPECT_FALSE(w->buttons->skipButton->gameObject()->activeSelf()) << "no skip outside the campaign";
}

// ---------------------------------------------------------------- rating prompt

struct RateCase {
    const char* name;
    // The number of levels completed so far, and the threshold at which the prompt was last shown,
    // 0 if it never was.
    int completed, shownFor;
    bool neverAgain;
    int expected;
};

class RatePromptTest : public ::testing::TestWithParam<RateCase> {};

// The answer is the threshold to ask for, or 0 for no prompt. The cases fit the highest threshold
// of 10, 20 and 30 reached, as long as it lies above the one last shown: 31 levels after a prompt
// at 10 give 30 and pass over 20, while 35 after 30 give 0. A player who chose never to be asked
// again gets 0 at any of these counts.
TEST_P(RatePromptTest, IsShownOnceAtEachThreshold) {
    const RateCase& c = GetParam();
    EXPECT_EQ(TasksWindow::RatePromptFor(c.completed, c.shownFor, c.neverAgain), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, RatePromptTest,
                         ::testing::Values(RateCase{"Nine", 9, 0, false, 0}, RateCase{"Twelve", 12, 0, false, 10},
                                           RateCase{"TwelveShown", 12, 10, false, 0},
                                           RateCase{"TwentyAfterTen", 20, 10, false, 20},
                                           RateCase{"ThirtyOneAfterTen", 31, 10, false, 30},
                                           RateCase{"ThirtyFiveShown", 35, 30, false, 0},
                                           RateCase{"NeverAgain", 35, 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TasksWindowTest, NextAsksForARatingAtTwelveLevelsThenGoesOnWhenTheAnswerHasGone) {
    // An empty builder under the real scene's name lets the test see the move to the level without
    // building one.
    engine.scenes().Register("Level", [] {});
    // Twelve completed levels are past the threshold of 10, and no prompt has been shown yet in
    // this fresh profile.
    for (int i = 0; i < 12; ++i) Profile::preset->levels()[static_cast<size_t>(i)]->Complete();
    Profile::currentLevelsList = Profile::preset;
    Profile::currentLevel = Profile::preset->LoadLevelInfo("2");
    TasksWindow* w = TasksWindow::Open(Mode::Lose);
    Seconds(1.0f);
    ScenesManager::LoadScene("Empty");  // where the scene stands before Next
    // The store page is traced, not opened.
    std::vector<std::string> trace;
    engine::platform::UrlOpener::SetBrowserEnabled(false);
    engine::Trace::Enable([&](std::string_view line) { trace.emplace_back(line); });
    w->OnNextButtonClick();
    // The threshold is stored as soon as the prompt opens, before any answer, so closing it does
    // not bring the same prompt up again.
    EXPECT_EQ(Profile::rateUsShowedForLevel(), 10);
    EXPECT_FALSE(Profile::rateUsNeverShowAgain());
    auto* prompt = dynamic_cast<ConfirmDialog*>(WindowsManager::GetOpenedWindow("ConfirmDialog"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->kind, MessageDialog::Kind::Rate);
    EXPECT_EQ(ScenesManager::currentScene(), "Empty") << "nothing moves while the prompt is up";
    Seconds(0.5f);
    // Agreeing does two things: it stops all later prompts and opens the store page, which must
    // appear in the trace exactly once.
    prompt->OnYesButtonClick();
    EXPECT_TRUE(Profile::rateUsNeverShowAgain());
    // The trace handler writes into the local `trace`, so it is taken off before the lines are
    // counted and the test ends.
    engine::Trace::Disable();
    engine::platform::UrlOpener::SetBrowserEnabled(true);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.find("\"event\":\"url\",\"url\":\"" + Settings::rateUsURL()) != std::string::npos; }),
              1);
    // The move to level 3 waits until the answered prompt has closed, so the scene is read only
    // after a second.
    Seconds(1.0f);
    EXPECT_EQ(ScenesManager::currentScene(), "Level");
    EXPECT_EQ(Profile::currentLevel->id(), "3");
}

// ---------------------------------------------------------------- next level

struct NextCase {
    const char* name;
    const char* current;
    const char* completed;  // a level completed beforehand ("" for none)
    const char* scene;
    const char* next;
    // Both count from 0. A page below 0 means that the campaign's page must stay as it was; an
    // unlock of -1 means that no episode is to be unlocked.
    int pageIndex, unlock;
};

class NextLevelTest : public profile_test::StoreTest, public ::testing::WithParamInterface<NextCase> {};

// MoveToNextLevel returns the scene and the episode to unlock, but sets the current level and the
// campaign's page itself, so both sides are checked. From level 3 the next episode is new: the
// episode list opens with index 1 to unlock. If level 4 was completed before, play goes straight
// on there.
TEST_P(NextLevelTest, MovesOnByTheEpisodes) {
    const NextCase& c = GetParam();
    profile_test::LoadCatalogues();
    Profile::Init();
    auto campaign = std::make_shared<PresetLevelsProfile>("Small", profile_test::SmallCampaign());
    Profile::preset = campaign;
    if (*c.completed) campaign->GetLevel(c.completed)->Complete();
    const auto current = campaign->GetLevel(c.current);
    ASSERT_TRUE(current);
    // Read before the move, which may change it; the cases with a negative page compare against
    // this value.
    const int pageBefore = campaign->pageIndex();
    const TasksWindow::NextLevelMove move = TasksWindow::MoveToNextLevel(*campaign, *current);
    EXPECT_EQ(move.scene, c.scene);
    EXPECT_EQ(Profile::currentLevel->id(), c.next);
    EXPECT_EQ(move.unlockEpisodeIndex, c.unlock);
    EXPECT_EQ(campaign->pageIndex(), c.pageIndex < 0 ? pageBefore : c.pageIndex);
    // The small campaign was put into the static Profile, so Init runs once more to build the
    // profile anew for whatever follows.
    Profile::Init();
}

// Episodes: 1 (levels 1-3), 2 (4-6), 3 under construction (7-8), 4 (9), 5 (10).
INSTANTIATE_TEST_SUITE_P(Rules, NextLevelTest,
                         ::testing::Values(NextCase{"SameEpisode", "2", "", "Level", "3", 0, -1},
                                           NextCase{"NewEpisodeUnlocks", "3", "", "EpisodesList", "4", -1, 1},
                                           NextCase{"NewEpisodeAlreadyPassed", "3", "4", "Level", "4", 1, -1},
                                           NextCase{"UnderConstructionStays", "6", "", "EpisodesList", "7", 1, -1},
                                           NextCase{"AfterTheLastComesLevelOne", "10", "", "EpisodeLevels", "1", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The episode rules are for the campaign; any move within this plain list leads straight to the
// level scene. It holds a single level, so the next one is the same object, and the pointers are
// compared.
TEST_F(TasksWindowTest, OtherListsPlayTheirNextLevel) {
    UseLevel(Straight(R"({"t":"tc","c":"<=","v":5})"));
    const auto current = Profile::currentLevel;
    const TasksWindow::NextLevelMove move = TasksWindow::MoveToNextLevel(*Profile::currentLevelsList, *current);
    EXPECT_EQ(move.scene, "Level");
    EXPECT_EQ(Profile::currentLevel, current) << "a one-level list plays its level again";
}

// ---------------------------------------------------------------- explanations

TEST_F(TasksWindowTest, ATapExplainsTheTaskInTheHelpWindowAndTheHintHandGoes) {
    UseLevel(Straight(R"({"t":"cb","c":">=","v":3})"));
    // The hint hand appears only for a player who has not yet opened an explanation, so this has
    // to hold before the window opens.
    ASSERT_FALSE(Profile::isTasksHintShown());
    TasksWindow* w = TasksWindow::Open(Mode::Pause);
    // Set after the window has opened: the explanation reads the result at the moment of the tap
    // and so says 2 bits.
    Profile::currentLevel->tasks()[0]->SetTempValue(2.0f);
    Seconds(1.0f);
    ASSERT_TRUE(w->hintHand);
    EXPECT_TRUE(w->hintHand->gameObject()->activeSelf());
    w->taskItems[0]->OnClick();
    auto* help = dynamic_cast<HelpWindow*>(WindowsManager::GetOpenedWindow(HelpWindow::kType));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->alternateText, "Main task: Collect at least 3 bits\nSo far: 2 bits");
    ASSERT_TRUE(help->detailInfo);
    EXPECT_FALSE(help->detailInfo->showMessage);
    EXPECT_EQ(help->detailInfo->kind, "t");
    // Opening one explanation is enough to mark the hint as seen for this profile.
    EXPECT_TRUE(Profile::isTasksHintShown());
    Seconds(1.0f);
    EXPECT_EQ(help->top.message->text, help->alternateText);
}


// Where a widget shows on screen, top-left origin.
engine::Rect OnScreen(engine::GameObject* o) {
    auto* rt = o->GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = nullptr;
    // Climbs all the way to the root without stopping at the first canvas, so with nested canvases
    // the outermost one is used.
    for (engine::GameObject* p = o; p; p = p->parent())
        if (auto* c = p->GetComponent<engine::Canvas>()) canvas = c;
    if (!rt || !canvas) return {};
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Starts beyond any screen coordinate, so the first corner replaces all four values.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& corner : corners) {
        const engine::Vector3 s = canvas->CanvasWorldToScreen(corner);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    const float h = static_cast<float>(engine::Screen::Current().height());
    // Screen points count upwards from the bottom, so the upper edge becomes h - y1. On a screen
    // 1920 high, a widget from 100 to 300 gives a rectangle from 1620 to 1820.
    return engine::Rect::MinMax(x0, h - y1, x1, h - y0);
}

struct ScreenCase {
    int startWidth, startHeight;  // the screen at start-up
    int width, height;            // the screen the level is won on (a resized window)
    const char* language;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " " << c.language; }

// The screen is made before the fixture builds the windows manager, whose canvas takes its
// scale from it.
class WinButtonsLayoutTest : public LevelSceneTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // isLong is static, so it is cleared for each case and no value from an earlier one carries
    // over.
    WinButtonsLayoutTest() : screen_(GetParam().startWidth, GetParam().startHeight) { SafeArea::isLong = false; }
    engine::Screen screen_;
};

TEST_P(WinButtonsLayoutTest, TheWinsButtonsKeepClearOfTheHudsIndicators) {
    Localizing::SetCurrentLanguage(GetParam().language);
    // Changes something only in the cases whose start size differs; the frame after it lets the
    // canvas take up the new size before the level opens.
    screen_.SetSize(GetParam().width, GetParam().height);
    Frames(1);
    // Three tasks of different kinds, which light the three indicators counted at the end.
    UseLevel(Straight(R"({"t":"mw","c":">=","v":1},{"t":"pt","c":"<","v":60},{"t":"ms","c":">=","v":1})", 6));
    Open();
    TasksWindowButtons* row = nullptr;
    // The level is played to its win without input. Until gives a negative time when the 30
    // seconds run out, so the check also stops the test before a null `row` is used.
    ASSERT_GE(Until([&] {
                  row = tasks() && tasks()->buttons ? tasks()->buttons.get() : nullptr;
                  return row != nullptr;
              }, 30.0f),
              0.0f);
    Seconds(1.0f);  // the buttons' own show
    // Makes sure that at least one button is visible, so the comparison below cannot pass on an
    // empty list.
    ASSERT_TRUE(row->watchButton && row->watchButton->gameObject()->activeInHierarchy());
    std::vector<engine::GameObject*> buttons;
    for (const auto& b : {row->replayButton, row->nextButton, row->exitButton, row->watchButton, row->shareButton})
        if (b && b->gameObject()->activeInHierarchy()) buttons.push_back(b->gameObject());
    engine::GameObject* bottom = scene->Find("Hud/Safe/Bottom");
    ASSERT_NE(bottom, nullptr);
    int indicators = 0;
    for (engine::GameObject* indicator : bottom->children()) {
        // Hidden indicators take no room on the screen, so a button may lie over their place.
        if (!indicator->activeInHierarchy()) continue;
        ++indicators;
        const engine::Rect i = OnScreen(indicator);
        for (engine::GameObject* b : buttons) {
            const engine::Rect r = OnScreen(b);
            EXPECT_FALSE(r.Overlaps(i)) << b->name() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height
                                        << " covers " << indicator->name() << " at " << i.x << "," << i.y << " " << i.width
                                        << "x" << i.height;
        }
    }
    // Guards the loop above: without visible indicators it would compare nothing and still pass.
    EXPECT_EQ(indicators, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WinButtonsLayoutTest,
    ::testing::Values(ScreenCase{1080, 1920, 1080, 1920, "en"}, ScreenCase{1536, 2048, 1536, 2048, "en"},
                      ScreenCase{720, 1600, 720, 1600, "en"}, ScreenCase{1080, 2340, 1080, 2340, "en"},
                      ScreenCase{1080, 1920, 1080, 1920, "de"}, ScreenCase{1536, 2048, 1536, 2048, "de"},
                      ScreenCase{720, 1600, 720, 1600, "de"}, ScreenCase{1080, 2340, 1080, 2340, "de"},
                      // The window changed its shape after start-up.
                      ScreenCase{1080, 1920, 720, 1600, "en"}, ScreenCase{1536, 2048, 1080, 2340, "de"},
                      ScreenCase{720, 1600, 1536, 2048, "en"}),
    [](const auto& info) {
        const ScreenCase& c = info.param;
        std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + "_" + c.language;
        // GoogleTest needs a different name for each case, and 720x1600 in English occurs twice:
        // once from the start and once after a resize, which becomes 720x1600_en_from1080x1920.
        if (c.startWidth != c.width || c.startHeight != c.height)
            name += "_from" + std::to_string(c.startWidth) + "x" + std::to_string(c.startHeight);
        return name;
    });

}  // namespace
