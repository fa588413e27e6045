// The level scene's flow: what each outcome records and which tasks window it opens when, the
// pause, boosters after a runner loss, the first run's start, the bad-content path, and the
// faults mended on the way (time scale, first-run pause, skin announcement, phantom tasks).
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LevelSceneTestSupport.h"
#include "runtime/CharactersManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "localization/Strings.h"
#include "runtime/StartLevelMessage.h"
#include "screens/BoosterWindow.h"
#include "tasks/PlayTasks.h"
#include "ui/MenuScenes.h"
#include "ui/MessageDialog.h"
#include "ui/ScenesManager.h"

namespace {
using leveltest::LevelSceneTest;
using leveltest::Straight;
using Mode = TasksWindow::Mode;

// Taps at most 5 (met by a play without taps) and at least 3 bits (never met here).
constexpr const char* kMetTask = R"({"t":"tc","c":"<=","v":5})";
// A play without bits samples 0, and 0 >= 3 fails, so a win with this task still leaves it unmet;
// with kMetTask the same 0 passes as 0 <= 5.
constexpr const char* kUnmetTask = R"({"t":"cb","c":">=","v":3})";

// One row of the table below. The test plays it from start to end, so a new outcome needs a row
// here and no new steps.
struct OutcomeCase {
    const char* name;
    const char* task;
    enum { Win, Lose } outcome;
    float delay;            // real seconds until the tasks window
    Mode mode;
    LevelState stateAfter;  // the level's record afterwards
    bool recorded;          // whether the main task recorded a result
};

// The scene helpers come from the first base, GetParam from the second; TEST_P needs both in one
// fixture.
class LevelOutcomeTest : public LevelSceneTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Ends the play at half a second, then looks just before and just after the delay. The end sets
// the time scale to 0, so a delay counted in scaled time would never run out and the window would
// not open.
TEST_P(LevelOutcomeTest, RecordsAndOpensTheTasksWindowOnRealTime) {
    const OutcomeCase& c = GetParam();
    UseLevel(Straight(c.task));
    Open();
    Seconds(0.5f);
    c.outcome == OutcomeCase::Win ? game().Win() : game().Lose();
    EXPECT_TRUE(level->gameEnded);
    EXPECT_FALSE(game().interactive);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // A second report of the end changes nothing.
    c.outcome == OutcomeCase::Win ? game().Lose() : game().Win();
    // Brackets the delay by a tenth of a second either side: for a win of 1.5 s the window must be
    // absent at 1.4 s and open at 1.6 s; for a loss of 1.0 s, at 0.9 s and 1.1 s.
    Seconds(c.delay - 0.1f);
    EXPECT_EQ(tasks(), nullptr);
    Seconds(0.2f);
    ASSERT_NE(tasks(), nullptr);
    EXPECT_EQ(tasks()->mode, c.mode);
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 1);
    // Winning alone does not complete a level: the WinNotMet row ends Uncompleted because its main
    // task failed, and the Lose row does although 0 taps would meet its task.
    EXPECT_EQ(Profile::currentLevel->state(), c.stateAfter);
    const TaskProfile& main = *Profile::currentLevel->tasks()[0];
    EXPECT_EQ(main.state() == TaskState::Completed, c.recorded);
    // Whatever the outcome, the result shown was sampled at the end (no taps, no bits).
    EXPECT_EQ(main.tempValue(), 0.0f);
}

// The lambda makes each row's name the end of its test's name, so names must be unique and hold
// only letters and digits, as the test library demands.
INSTANTIATE_TEST_SUITE_P(Outcomes, LevelOutcomeTest,
                         ::testing::Values(OutcomeCase{"WinMet", kMetTask, OutcomeCase::Win, 1.5f, Mode::LevelWin, LevelState::Completed, true},
                                           OutcomeCase{"WinNotMet", kUnmetTask, OutcomeCase::Win, 1.5f, Mode::LevelWin, LevelState::Uncompleted, false},
                                           OutcomeCase{"Lose", kMetTask, OutcomeCase::Lose, 1.0f, Mode::Lose, LevelState::Uncompleted, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSceneTest, PauseShowsTheSampledTasksAndContinueGoesOn) {
    UseLevel(Straight(kMetTask));
    Open();
    Seconds(1.0f);
    // Read before the pause, as the mark both later checks measure from: unchanged during the
    // pause, more than 0.3 s further on after Continue.
    const float before = game().playTime();
    level->OnPauseButtonClick();
    ASSERT_NE(tasks(), nullptr);
    EXPECT_EQ(tasks()->mode, Mode::Pause);
    EXPECT_TRUE(game().paused());
    EXPECT_FALSE(game().interactive);
    Seconds(2.0f);
    EXPECT_NEAR(game().playTime(), before, 1e-4f) << "a pause stops play time";
    // The two seconds above also give the window time to finish showing; the button is pressed
    // only after that.
    ASSERT_TRUE(tasks()->showComplete());
    ASSERT_TRUE(tasks()->buttons && tasks()->buttons->continueButton);
    tasks()->buttons->ContinueButtonClick();
    Seconds(1.0f);
    EXPECT_EQ(tasks(), nullptr);
    EXPECT_FALSE(game().paused());
    EXPECT_TRUE(game().interactive);
    EXPECT_GT(game().playTime(), before + 0.3f);
}

TEST_F(LevelSceneTest, TheBackKeyPausesOnlyWithNoWindowOpen) {
    UseLevel(Straight(kMetTask));
    Open();
    Seconds(0.5f);
    // The press is fed by hand around a single tick, so that this one frame sees Escape go down;
    // the release follows before more time passes.
    input.BeginFrame();
    input.Key(engine::KeyCode::Escape, true);
    engine.Tick(kStep);
    input.Key(engine::KeyCode::Escape, false);
    ASSERT_NE(tasks(), nullptr);
    EXPECT_EQ(tasks()->mode, Mode::Pause);
    Seconds(1.0f);
    // Now the window takes the key: it closes, and the level stays as it was.
    input.BeginFrame();
    input.Key(engine::KeyCode::Escape, true);
    engine.Tick(kStep);
    input.Key(engine::KeyCode::Escape, false);
    Seconds(1.0f);
    // Had the same press also reached the level, it would have paused again and a tasks window
    // would be open here.
    EXPECT_EQ(tasks(), nullptr);
    EXPECT_FALSE(game().paused());
}

TEST_F(LevelSceneTest, PauseAfterTheEndDoesNothing) {
    UseLevel(Straight(kMetTask));
    Open();
    game().Win();
    level->OnPauseButtonClick();
    EXPECT_EQ(tasks(), nullptr);
    // Just past a win's 1.5 s delay. The window that opens must be the one for the win, which
    // shows that the ignored pause left nothing behind to take its place.
    Seconds(1.6f);
    ASSERT_NE(tasks(), nullptr);
    EXPECT_EQ(tasks()->mode, Mode::LevelWin);
}

TEST_F(LevelSceneTest, LaterLevelsWaitForATapOnTheStartMessage) {
    UseLevel(Straight(kMetTask));
    // With false the start message is left waiting; the plain Open() used elsewhere gets the level
    // past it.
    Open(false);
    Seconds(2.0f);
    EXPECT_TRUE(level->startLevelMessage->holding());
    EXPECT_TRUE(level->startLevelMessage->content->activeSelf());
    // Held from the frame after the one that built the routines: the hero is not out yet.
    const float held = game().playTime();
    // Two seconds have gone by, yet play time stays under 0.2 s: the level ran for a moment and
    // was then held.
    EXPECT_LT(held, 0.2f);
    EXPECT_EQ(game().charactersManager->GetAliveHeroesCount(), 0);
    Seconds(1.0f);
    // Compared exactly, without a tolerance: play time must not move at all while the message
    // holds.
    EXPECT_EQ(game().playTime(), held);
    level->OnPauseButtonClick();  // held at the start: no pause window
    EXPECT_EQ(tasks(), nullptr);
    level->startLevelMessage->OnClick();
    Seconds(0.5f);
    EXPECT_GT(game().playTime(), 0.4f);
}

TEST_F(LevelSceneTest, TheFirstRunStartsByItselfAndAPauseMeanwhileIsNotUndone) {
    // Set before Open, which uses the flag up: it already reads false on the next check.
    Level::firstRun = true;
    UseLevel(Straight(kMetTask));
    Open(false);
    EXPECT_FALSE(Level::firstRun) << "used once";
    EXPECT_FALSE(level->startLevelMessage->content->activeSelf());
    Seconds(0.3f);
    level->OnPauseButtonClick();  // within the 0.7 s: ignored rather than undone by the timer
    EXPECT_EQ(tasks(), nullptr);
    // 0.3 s before the click and 0.5 s here make 0.8 s, just past the 0.7 s start timer, so play
    // must be running by now and a pause is accepted from here on.
    Seconds(0.5f);
    EXPECT_FALSE(game().paused());
    EXPECT_GT(game().playTime(), 0.0f);
    level->OnPauseButtonClick();
    ASSERT_NE(tasks(), nullptr);
    Seconds(1.0f);
    tasks()->buttons->ContinueButtonClick();
    Seconds(1.0f);
    EXPECT_FALSE(game().paused()) << "Continue resumes for good";
}

TEST_F(LevelSceneTest, LeavingTheLevelRestoresTheTimeScale) {
    UseLevel(Straight(kMetTask));
    Open();
    game().Win();
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // The time scale is shared by the whole engine, so a 0 left by the win would freeze whatever
    // scene comes next. The scene goes away here without any window having been answered, and one
    // frame later the scale must be back at 1.
    engine::GameObject::Destroy(scene);
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The level defines one task while the window has items, and the profile has records, for three.
// The surplus items must be hidden and the surplus records left Uncompleted, since a missing task
// must not count as met.
TEST_F(LevelSceneTest, AShortLevelShowsTracksAndRecordsOnlyTheTasksItDefines) {
    UseLevel(Straight(kMetTask));
    Open();
    EXPECT_EQ(PlayTasks::Current().size(), 1u);
    EXPECT_EQ(PlayTasks::At(1), nullptr);
    game().Win();
    Seconds(1.6f);
    ASSERT_NE(tasks(), nullptr);
    ASSERT_TRUE(tasks()->taskItems[1]);
    EXPECT_FALSE(tasks()->taskItems[1]->gameObject()->activeSelf());
    EXPECT_FALSE(tasks()->taskItems[2]->gameObject()->activeSelf());
    const auto& records = Profile::currentLevel->tasks();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->state(), TaskState::Completed);
    EXPECT_EQ(records[1]->state(), TaskState::Uncompleted) << "no phantom star";
    EXPECT_EQ(records[2]->state(), TaskState::Uncompleted);
    // The saved text is compared whole, key order included, so a change of key, order or state
    // number shows up here. Only the level and its first task carry an s of 1.
    EXPECT_EQ(Profile::currentLevel->GetJSON(), R"({"id":"","s":1,"tsk":[{"s":1,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0}]})");
}

TEST_F(LevelSceneTest, ALevelWithNothingToPlayTellsSoAndGoesBackRecordingNothing) {
    // The task list is valid but the routine list is empty, which is enough for the level to count
    // as having no content.
    UseLevel(R"({"tsk":[{"t":"tc","c":"<=","v":5}],"mr":7,"rtn":[]})");
    Open();
    EXPECT_TRUE(level->contentMissing());
    // The cast gives null both when no such window is open and when it is of another type, so the
    // one assertion below covers both.
    auto* message = dynamic_cast<MessageDialog*>(WindowsManager::GetOpenedWindow("MessageDialog"));
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->message);
    EXPECT_EQ(message->message->text, Strings::Text("Level_MissingMessage"));
    // Without this, a missing string would pass the comparison above as two equal empty texts.
    EXPECT_FALSE(Strings::Text("Level_MissingMessage").empty());
    level->OnPauseButtonClick();
    EXPECT_EQ(tasks(), nullptr);
    Seconds(1.0f);
    message->OnOkButtonClick();
    Seconds(1.0f);
    EXPECT_EQ(ScenesManager::currentScene(), MenuScenes::Resolve("EpisodeLevels"));
    EXPECT_EQ(Profile::currentLevel->state(), LevelState::Uncompleted);
}

TEST_F(LevelSceneTest, WithoutACurrentLevelTheCampaignsLastLevelIsPlayed) {
    // Both the list and the level are cleared, so opening the scene has to fill in both: the
    // preset list and the last level it gives.
    Profile::currentLevelsList.reset();
    Profile::currentLevel.reset();
    Open();
    ASSERT_TRUE(Profile::currentLevel);
    EXPECT_EQ(Profile::currentLevelsList, Profile::preset);
    EXPECT_EQ(Profile::currentLevel->id(), Profile::preset->GetLastLevel()->id());
    EXPECT_FALSE(level->contentMissing());
}

// ---------------------------------------------------------------- runner

// The hero runs straight down a long way: nothing ends the run unless the test does.
std::string LongRun() { return Straight("", 2000); }

// One loss and the player's answer to it. Both counts start at 3; a yes to Killed takes a
// debugger, a yes to BatteryEmpty takes a charge, and a no takes neither.
struct BoosterCase {
    const char* name;
    FinishResult result;
    bool wanted;
    int chargesAfter, debuggersAfter;
    bool goesOn;
};

class LevelBoosterTest : public LevelSceneTest, public ::testing::WithParamInterface<BoosterCase> {};

// The answer is handed straight to the level, with no time passing after the loss, so the booster
// window plays no part; its own path is tested at the end of the file.
TEST_P(LevelBoosterTest, AnAnswerCostsOneAndGoesOnOrEndsTheRun) {
    const BoosterCase& c = GetParam();
    UseRunner(LongRun());
    Open();
    Seconds(1.0f);
    ASSERT_TRUE(level->isRunner());
    ASSERT_EQ(Profile::chargesCount(), 3);
    ASSERT_EQ(Profile::debuggersCount(), 3);
    game().Finish(c.result);
    game().Finish(c.result);  // repeats are swallowed
    EXPECT_TRUE(level->gameEnded);
    level->OnBoosterAnswer(c.result, c.wanted);
    EXPECT_EQ(Profile::chargesCount(), c.chargesAfter);
    EXPECT_EQ(Profile::debuggersCount(), c.debuggersAfter);
    // Three views of one decision, which must agree: a run that goes on is neither ended, paused
    // nor saved, and a refused one is all three.
    EXPECT_EQ(level->gameEnded, !c.goesOn);
    EXPECT_EQ(game().paused(), !c.goesOn);
    EXPECT_EQ(level->resultsSaved(), !c.goesOn);
    Seconds(0.5f);
    if (c.goesOn) {
        EXPECT_EQ(tasks(), nullptr);
        // A later loss offers again.
        game().Finish(c.result);
        // The flag was cleared when the run went on, so seeing it set again proves that the second
        // loss was taken and not swallowed as a repeat.
        EXPECT_TRUE(level->gameEnded);
    } else {
        ASSERT_NE(tasks(), nullptr);
        EXPECT_EQ(tasks()->mode, Mode::RunnerWin);
    }
}

INSTANTIATE_TEST_SUITE_P(Boosters, LevelBoosterTest,
                         ::testing::Values(BoosterCase{"KilledYes", FinishResult::Killed, true, 3, 2, true},
                                           BoosterCase{"KilledNo", FinishResult::Killed, false, 3, 3, false},
                                           BoosterCase{"BatteryEmptyYes", FinishResult::BatteryEmpty, true, 2, 3, true},
                                           BoosterCase{"BatteryEmptyNo", FinishResult::BatteryEmpty, false, 3, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The play's end line comes once the run has really ended: not at a loss a booster then
// carries on from, and then with how it ended.
TEST_F(LevelSceneTest, ARunnerPlaysEndIsTracedOnlyWhenTheRunEnds) {
    // The trace callback holds a reference to this list and copies each line into it, as a
    // string_view does not own its text. Tracing is switched off before the list is examined.
    std::vector<std::string> ends;
    engine::Trace::Enable([&](std::string_view line) {
        if (line.find("\"event\":\"play\",\"phase\":\"end\"") != std::string_view::npos) ends.emplace_back(line);
    });
    UseRunner(LongRun());
    Open();
    Seconds(1.0f);
    game().Finish(FinishResult::BatteryEmpty);
    level->OnBoosterAnswer(FinishResult::BatteryEmpty, true);
    // The streamed part is evaluated only when the check fails, that is when the list has an
    // entry, so front() is not reached on an empty list.
    EXPECT_TRUE(ends.empty()) << ends.front();
    EXPECT_EQ(nlohmann::json::parse(level->Report()).value("outcome", ""), "none") << "the run goes on";
    Seconds(1.0f);
    game().Finish(FinishResult::Killed);
    level->OnBoosterAnswer(FinishResult::Killed, false);
    engine::Trace::Disable();
    // Two losses but one line: the first was carried on from with a charge, and only the refused
    // second one ended the run.
    ASSERT_EQ(ends.size(), 1u);
    const nlohmann::json end = nlohmann::json::parse(ends[0]);
    EXPECT_EQ(end.value("outcome", ""), "finish");
    EXPECT_EQ(end.value("result", ""), "Killed");
}

TEST_F(LevelSceneTest, ALevelWinIsTracedAsAWin) {
    std::vector<std::string> ends;
    engine::Trace::Enable([&](std::string_view line) {
        if (line.find("\"phase\":\"end\"") != std::string_view::npos) ends.emplace_back(line);
    });
    UseLevel(Straight(kMetTask));
    Open();
    Seconds(0.5f);
    game().Win();
    // Switched off right after Win with no frame in between, so the end line must be written
    // within that call and not when the tasks window opens.
    engine::Trace::Disable();
    ASSERT_EQ(ends.size(), 1u);
    const nlohmann::json end = nlohmann::json::parse(ends[0]);
    EXPECT_EQ(end.value("outcome", ""), "win");
    EXPECT_EQ(end.value("result", ""), "Finished");
}

TEST_F(LevelSceneTest, AFinishedRunIsRecordedOnceAndShownAfterASecond) {
    UseRunner(LongRun());
    Open();
    Seconds(1.0f);
    // Declared before the connection, whose callback refers to it: locals are destroyed in reverse
    // order, so the callback is disconnected while the counter still exists.
    int records = 0;
    engine::ScopedConnection counted = Profile::runnerTasks[0]->OnChange.Add([&](TaskProfile&) { ++records; });
    game().Finish(FinishResult::Finished);
    Seconds(0.9f);
    EXPECT_EQ(tasks(), nullptr);
    Seconds(0.2f);
    ASSERT_NE(tasks(), nullptr);
    EXPECT_EQ(tasks()->mode, Mode::RunnerWin);
    EXPECT_EQ(records, 1);
    EXPECT_GT(Profile::runnerTasks[0]->lastValue(), 0.0f);
    // Exit after the run was recorded leaves for the lobby without a second record.
    Seconds(1.0f);
    tasks()->OnExitButtonClick();
    EXPECT_EQ(records, 1);
    EXPECT_EQ(ScenesManager::currentScene(), MenuScenes::Resolve("Lobby"));
}

TEST_F(LevelSceneTest, RunnerExitFromThePauseRecordsThePlayOnScreen) {
    UseRunner(LongRun());
    Open();
    Seconds(1.0f);
    int records = 0;
    engine::ScopedConnection counted = Profile::runnerTasks[0]->OnChange.Add([&](TaskProfile&) { ++records; });
    // The run has not ended, so nothing is recorded yet and Exit has to do it; after a finished
    // run the record is already there and Exit adds none.
    level->OnPauseButtonClick();
    Seconds(1.0f);
    ASSERT_NE(tasks(), nullptr);
    tasks()->OnExitButtonClick();
    EXPECT_EQ(records, 1);
}

// No level is opened here: the window is shown in Runner mode with no play behind it, so its Exit
// has no result to store.
TEST_F(LevelSceneTest, ExitFromTheLobbysRunnerWindowRecordsNothing) {
    Profile::currentLevelsList = Profile::runner;
    int records = 0;
    engine::ScopedConnection counted = Profile::runnerTasks[0]->OnChange.Add([&](TaskProfile&) { ++records; });
    TasksWindow* window = TasksWindow::Open(Mode::Runner);
    ASSERT_NE(window, nullptr);
    Seconds(1.0f);
    window->OnExitButtonClick();
    EXPECT_EQ(records, 0);
}

TEST_F(LevelSceneTest, TheSkinIsAnnouncedOnlyInACampaignLevel) {
    // The first level of skin 2's first episode, not completed: its unlock is due.
    const std::string first = Profile::preset->GetFirstLevelIdBySkinId("2");
    ASSERT_FALSE(first.empty());
    Profile::currentLevel = Profile::preset->LoadLevelInfo(first);
    ASSERT_TRUE(Profile::currentLevel);
    Profile::currentLevelsList = Profile::runner;  // the runner, with that level still current
    Level::Options o;
    o.runnerLevel = Parse(LongRun());
    Level::Configure(o);
    // The skin, the level and its state are all right for the announcement in both halves; in the
    // first only the runner list stands against it.
    Profile::SetCurrentSkinId("2");
    Open();
    Seconds(1.0f);
    EXPECT_TRUE(Profile::skinsUnlockShown.empty());

    engine::GameObject::Destroy(scene);
    Frames(1);
    // Drops the runner level configured above, so that the second Open starts from default options
    // and plays from the campaign list.
    Level::Configure({});
    Profile::currentLevelsList = Profile::preset;
    Open();
    Seconds(1.0f);
    EXPECT_EQ(Profile::skinsUnlockShown, std::vector<std::string>{"2"});
    // The skin window is up and holds the play until it has gone.
    Window* skin = WindowsManager::GetOpenedWindow("SkinWindow");
    ASSERT_NE(skin, nullptr);
    EXPECT_FALSE(game().interactive);
    skin->Close();
    Seconds(1.0f);
    EXPECT_TRUE(game().interactive);
}

}  // namespace

namespace {

TEST_F(LevelSceneTest, WinningTheLevelThatOpensASkinOpensIt) {
    Profile::currentLevelsList = Profile::preset;
    Profile::currentLevel = Profile::preset->LoadLevelInfo("17");
    ASSERT_TRUE(Profile::currentLevel && Profile::currentLevel->info() && Profile::currentLevel->info()->mainRoutine);
    auto skin = Profile::GetSkin("2");
    ASSERT_TRUE(skin);
    // Starts the skin from a cleared state; one already opened would let the last check pass
    // without the win doing anything.
    skin->Clear();
    Open();
    EXPECT_EQ(Profile::currentSkinId(), "2") << "a level not yet completed plays in its own skin";
    game().Win();
    // Checked with no time passing after Win, so the skin has to be opened within that call and
    // not on the tasks window's delay.
    EXPECT_EQ(skin->state(), SkinState::Opened);
}

}  // namespace

namespace {

TEST_F(LevelSceneTest, ALostRunnerAsksTheBoosterWindowAndItsYesGoesOnOnceItHasGone) {
    UseRunner(leveltest::Straight("", 2000));
    Open();
    Seconds(1.0f);
    game().Finish(FinishResult::Killed);
    // 0.9 s and then 0.2 s step over the one second between the loss and the question.
    Seconds(0.9f);
    EXPECT_FALSE(WindowsManager::IsWindowOpened(BoosterWindow::kType)) << "a second passes first";
    Seconds(0.2f);
    auto* booster = dynamic_cast<BoosterWindow*>(WindowsManager::GetOpenedWindow(BoosterWindow::kType));
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->kind, BoosterWindow::Kind::Debugger);
    Seconds(1.0f);
    booster->OnYesButtonClick();
    // Yes only closes the window at first; the level gets the answer, and the debugger is spent,
    // once the closing is over. Hence the count is 3 here and 2 a second later.
    EXPECT_EQ(Profile::debuggersCount(), 3) << "used only when the window has gone";
    Seconds(1.0f);
    EXPECT_EQ(Profile::debuggersCount(), 2);
    EXPECT_FALSE(level->gameEnded);
    EXPECT_FALSE(game().paused());

    // With no charges left, yes sends the player to the store and the run waits.
    Profile::SetChargesCount(0);
    game().Finish(FinishResult::BatteryEmpty);
    Seconds(1.1f);
    // Looked up afresh, since the window answered above has closed and the old pointer must not be
    // used.
    booster = dynamic_cast<BoosterWindow*>(WindowsManager::GetOpenedWindow(BoosterWindow::kType));
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->kind, BoosterWindow::Kind::Charge);
    Seconds(1.0f);
    booster->OnYesButtonClick();
    Seconds(1.0f);
    // Yes without a charge is no answer to the level: the window stays and the run remains ended.
    // The same window can therefore still take the no below, which ends the run and leads to the
    // tasks window.
    EXPECT_TRUE(WindowsManager::IsWindowOpened(BoosterWindow::kType));
    EXPECT_TRUE(level->gameEnded);
    booster->OnNoButtonClick();
    Seconds(1.0f);
    ASSERT_NE(tasks(), nullptr);
    EXPECT_EQ(tasks()->mode, Mode::RunnerWin);
}

}  // namespace
