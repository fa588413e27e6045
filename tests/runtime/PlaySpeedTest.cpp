// Fast-forward and frame step in the level scene: a play gives the same report whatever its
// speed and however often it was stopped and stepped; the speed is kept for the next level;
// a pause (or the end) brings the engine back to one frame a shown frame.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "LevelSceneTestSupport.h"
#include "engine/Preferences.h"
#include "runtime/CharactersManager.h"
#include "runtime/GameRandom.h"
#include "runtime/HeadlessPlay.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "runtime/SpeedControl.h"

namespace {
using leveltest::LevelSceneTest;
using leveltest::Straight;

std::string ReadLevel(const char* path) {
    std::ifstream in(std::filesystem::path(TIBERON_RESOURCE_DIR) / path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level won only by its two taps in time (bits to collect, a glitch to dodge).
constexpr const char* kLevel = "Levels/Preset/Episode1/level_15.json";

struct SpeedCase {
    const char* name;
    int speed;
    // Frames of play at which the step button stops the play for six single steps (it does
    // nothing before the hero is out).
    std::vector<long long> stopsAt;
};

class PlaySpeedTest : public LevelSceneTest, public ::testing::WithParamInterface<SpeedCase> {
protected:
    SpeedControl* control() { return scene->GetComponent<SpeedControl>(); }

    // The level's solution as (frame, routine, node), from a headless play of it.
    std::vector<HeadlessPlay::Tap> SolutionTaps() {
        HeadlessPlay::Options o;
        o.visuals = false;
        o.taps = {{0.25f, 1, 2}, {13.0f, 1, 12}};
        HeadlessPlay play(Parse(ReadLevel(kLevel)), o);
        play.Run();
        EXPECT_EQ(play.outcome(), HeadlessPlay::Outcome::Win);
        return play.appliedTaps();
    }

    // Plays the level in the scene at `speed`, each tap landing before its frame of play, with
    // stops for frame steps; returns the play's report.
    std::string PlayScene(const std::vector<HeadlessPlay::Tap>& taps, int speed, const std::vector<long long>& stopsAt) {
        GameRandom::SetRunSeed(5);
        UseLevel(ReadLevel(kLevel));
        Open();
        SpeedControl* c = control();
        EXPECT_NE(c, nullptr);
        if (!c) return {};
        c->SetSpeed(speed);
        size_t next = 0;
        auto tapDue = [&] {
            while (next < taps.size() && taps[next].frame <= level->frames()) {
                Routine* r = game().routinesManager->GetRoutineById(taps[next].routineId);
                Node* n = r ? r->GetNodeById(taps[next].nodeId) : nullptr;
                EXPECT_TRUE(n && n->OnTap()) << "tap " << next;
                ++next;
            }
        };
        auto frame = [&] {
            input.BeginFrame();
            tapDue();
            engine.Frame(kStep, [&] {
                input.BeginFrame();
                tapDue();
            });
        };
        size_t stop = 0;
        for (int i = 0; i < 20000 && !level->gameEnded; ++i) {
            if (stop < stopsAt.size() && level->frames() >= stopsAt[stop] && c->underWay()) {
                ++stop;
                c->OnStepButtonClick();
                frame();
                EXPECT_TRUE(game().paused());
                for (int s = 0; s < 6; ++s) {
                    const long long before = level->frames();
                    EXPECT_TRUE(c->canStep());
                    c->Step();
                    frame();
                    frame();
                    tapDue();
                    EXPECT_EQ(level->frames(), before + 1) << "one step, one frame of play";
                    EXPECT_EQ(engine.frameSteps(), 1);
                }
                c->SetSpeed(speed);
                EXPECT_FALSE(game().paused());
            }
            frame();
            if (!level->gameEnded && stop == 0) {
                EXPECT_EQ(engine.frameSteps(), level->frames() > 0 ? speed : 1);
            }
        }
        EXPECT_TRUE(level->gameEnded);
        // The play's recording holds each tap at the frame it landed before, whatever the speed.
        const ReplayCode::Recording& rec = level->recording();
        EXPECT_EQ(rec.levelId, level->levelInfo()->id);
        EXPECT_EQ(rec.taps.size(), taps.size());
        for (size_t i = 0; i < std::min(rec.taps.size(), taps.size()); ++i) {
            EXPECT_EQ(rec.taps[i].frame, static_cast<std::uint32_t>(taps[i].frame)) << "tap " << i;
            EXPECT_EQ(rec.taps[i].routineId, static_cast<std::uint32_t>(taps[i].routineId));
            EXPECT_EQ(rec.taps[i].nodeId, static_cast<std::uint32_t>(taps[i].nodeId));
        }
        return level->Report();
    }
};

TEST_P(PlaySpeedTest, TheSamePlayGivesTheSameReportAtAnySpeedAndWithSteps) {
    const auto taps = SolutionTaps();
    ASSERT_EQ(taps.size(), 2u);
    const std::string plain = PlayScene(taps, 1, {});
    ASSERT_NE(plain.find("\"outcome\":\"win\""), std::string::npos) << plain;
    TearDown();
    SetUp();
    EXPECT_EQ(PlayScene(taps, GetParam().speed, GetParam().stopsAt), plain);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlaySpeedTest,
                         ::testing::Values(SpeedCase{"Double", 2, {}}, SpeedCase{"Quadruple", 4, {}},
                                           SpeedCase{"StepsAtOne", 1, {30, 780}}, SpeedCase{"StepsAtFour", 4, {30, 700}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSceneTest, TheSpeedIsKeptForTheNextLevelAndABadStoredOneReadsAsOne) {
    UseLevel(Straight(R"({"t":"tc","c":"<=","v":5})"));
    Open();
    auto* c = scene->GetComponent<SpeedControl>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->speed(), 1);
    c->OnSpeedButtonClick();
    c->OnSpeedButtonClick();
    EXPECT_EQ(c->speed(), 4);
    EXPECT_EQ(engine::Preferences::Current().Get(SpeedControl::kPreferenceKey), "4");
    EXPECT_EQ(engine::Preferences::Current().Get("Profile.Info").value_or("").find("4"), std::string::npos);
    engine::GameObject::Destroy(scene);
    Frames(1);
    EXPECT_EQ(engine.frameSteps(), 1) << "leaving the level ends fast-forward";
    Open();
    EXPECT_EQ(scene->GetComponent<SpeedControl>()->speed(), 4);
    for (const char* bad : {"3", "", "fast", "-4"}) {
        ASSERT_TRUE(engine::Preferences::Current().SetString(SpeedControl::kPreferenceKey, bad));
        EXPECT_EQ(SpeedControl::StoredSpeed(), 1) << bad;
    }
}

TEST_F(LevelSceneTest, APauseAndTheEndRunOneFrameAShownFrame) {
    UseLevel(Straight(R"({"t":"tc","c":"<=","v":5})", 2000));
    Open();
    auto* c = scene->GetComponent<SpeedControl>();
    c->SetSpeed(4);
    Seconds(1.0f);
    EXPECT_EQ(engine.frameSteps(), 4);
    level->OnPauseButtonClick();
    Frames(1);
    EXPECT_EQ(engine.frameSteps(), 1) << "the pause wins";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // A speed key while the pause window is open changes the speed, not the pause.
    input.BeginFrame();
    input.Key(engine::KeyCode::Alpha2, true);
    engine.Tick(kStep);
    input.Key(engine::KeyCode::Alpha2, false);
    EXPECT_EQ(c->speed(), 2);
    EXPECT_TRUE(game().paused());
    // The key "." steps one frame of play behind the window.
    const float before = game().playTime();
    input.BeginFrame();
    input.Key(engine::KeyCode::Period, true);
    engine.Tick(kStep);
    input.Key(engine::KeyCode::Period, false);
    Frames(3);
    EXPECT_NEAR(game().playTime(), before + kStep, 1e-5f);
    EXPECT_TRUE(game().paused());
    game().Win();
    Frames(1);
    EXPECT_EQ(engine.frameSteps(), 1);
}

TEST_F(LevelSceneTest, TheRunnerHasNoFrameStep) {
    UseRunner(Straight("", 2000));
    Open();
    auto* c = scene->GetComponent<SpeedControl>();
    ASSERT_TRUE(c && c->stepButton);
    EXPECT_FALSE(c->stepButton->gameObject()->activeSelf());
    game().SetPaused(true);
    EXPECT_FALSE(c->canStep());
}

}  // namespace
