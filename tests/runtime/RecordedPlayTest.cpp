// A campaign level played in the level scene the way a player plays it (a wait on the start
// message, taps on the nodes at the solution's moments, any speed) is recorded so that its code
// replays to the very same report in `tiberon-tool replay` and in a watch in the scene, whatever
// the wait and the speed.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelSceneTestSupport.h"
#include "ProgramRun.h"
#include "engine/ui/PointerEventData.h"
#include "runtime/GameRandom.h"
#include "runtime/HeadlessPlay.h"
#include "runtime/LevelReplays.h"
#include "runtime/Node.h"
#include "runtime/ReplayCode.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "runtime/SpeedControl.h"

namespace fs = std::filesystem;

namespace {
using leveltest::LevelSceneTest;

struct RecordedCase {
    const char* name;
    const char* list;      // "preset" or "strong"
    const char* solution;  // under solutions/Levels/
    int waitFrames;        // frames the start message holds before the player taps it
    int speed;
};

void PrintTo(const RecordedCase& c, std::ostream* os) { *os << c.name; }

class RecordedPlayTest : public LevelSceneTest, public ::testing::WithParamInterface<RecordedCase> {
protected:
    static fs::path Root() { return fs::path(TIBERON_RESOURCE_DIR).parent_path(); }

    std::vector<HeadlessPlay::Tap> SolutionTaps(const RecordedCase& c) {
        std::string error;
        auto text = HeadlessPlay::ReadInputFile((Root() / "solutions/Levels" / c.solution).string(), &error);
        auto taps = text ? HeadlessPlay::ParseTaps(*text, &error) : std::nullopt;
        EXPECT_TRUE(taps) << error;
        return taps ? *taps : std::vector<HeadlessPlay::Tap>{};
    }

    // The solution's level as the current level of its campaign list.
    void UseCampaignLevel(const RecordedCase& c) {
        auto list = std::string(c.list) == "strong" ? std::shared_ptr<LevelsListProfile>(Profile::strong)
                                                    : std::shared_ptr<LevelsListProfile>(Profile::preset);
        const std::string file = fs::path(c.solution).parent_path().filename().string();  // level_N
        const std::string id = file.substr(file.find('_') + 1);
        Profile::currentLevelsList = list;
        Profile::currentLevel = list->LoadLevelInfo(id);
        ASSERT_TRUE(Profile::currentLevel && Profile::currentLevel->info()) << c.solution;
    }

    // Plays the scene like a player: taps land on the nodes as pointer presses once the play
    // has reached their moment, checked at every shown frame.
    std::string PlayLikeAPlayer(const RecordedCase& c, const std::vector<HeadlessPlay::Tap>& taps) {
        Open(false);
        Frames(c.waitFrames);
        level->startLevelMessage->OnClick();
        if (SpeedControl* speed = scene->GetComponent<SpeedControl>()) speed->SetSpeed(c.speed);
        size_t next = 0;
        for (int i = 0; i < 60 * 120 && !level->gameEnded; ++i) {
            input.BeginFrame();
            while (next < taps.size() && game().playTime() >= taps[next].seconds - 1e-4f) {
                Routine* r = game().routinesManager->GetRoutineById(taps[next].routineId);
                Node* n = r ? r->GetNodeById(taps[next].nodeId) : nullptr;
                engine::PointerEventData press;
                if (n) n->OnPointerDown(press);
                ++next;
            }
            engine.Frame(kStep, [&] { input.BeginFrame(); });
        }
        EXPECT_TRUE(level->gameEnded);
        return level->Report();
    }
};

TEST_P(RecordedPlayTest, TheCodeAndTheWatchOfAScenePlayReplayToItsReport) {
    const RecordedCase& c = GetParam();
    const auto taps = SolutionTaps(c);
    GameRandom::SetRunSeed(17);
    UseCampaignLevel(c);
    const std::string played = PlayLikeAPlayer(c, taps);
    ASSERT_NE(played.find("\"outcome\":\"win\""), std::string::npos) << played;
    const ReplayCode::Recording& recording = level->recording();
    EXPECT_EQ(ReplayCode::ListName(recording.list), c.list);
    EXPECT_EQ(recording.taps.size(), taps.size());

    auto replayed = testsupport::RunTool("replay " + ReplayCode::Encode(recording));
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, played + "\n");

    // The watch of the recording ends the same way; the watcher's presses on the tapped nodes
    // do nothing, and nothing of the player's progress changes.
    auto& store = engine::Preferences::Current();
    const auto levelsBefore = store.Get("Preset.Levels"), replaysBefore = store.Get(LevelReplays::Key("Preset"));
    const auto infoBefore = store.Get("Profile.Info");
    Level::WatchNext({recording, false});
    engine::GameObject::Destroy(scene);
    Frames(1);
    Open(false);
    ASSERT_TRUE(level->watching());
    EXPECT_NE(scene->Find("Hud/Safe/WatchBadge"), nullptr) << "the player is told it is a watch";
    for (int i = 0; i < 60 * 120 && !level->gameEnded; ++i) {
        input.BeginFrame();
        for (const auto& t : taps)
            if (Routine* r = game().routinesManager->GetRoutineById(t.routineId))
                if (Node* n = r->GetNodeById(t.nodeId); n && i % 7 == 0) {
                    engine::PointerEventData press;
                    n->OnPointerDown(press);
                }
        engine.Frame(kStep, [&] { input.BeginFrame(); });
    }
    EXPECT_EQ(level->Report(), played);
    EXPECT_EQ(store.Get("Preset.Levels"), levelsBefore);
    EXPECT_EQ(store.Get(LevelReplays::Key("Preset")), replaysBefore);
    EXPECT_EQ(store.Get("Profile.Info"), infoBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Solutions, RecordedPlayTest,
    ::testing::Values(RecordedCase{"TimedTapsStartAtOnce", "preset", "Preset/Episode1/level_15/best.taps", 0, 1},
                      RecordedCase{"TimedTapsAfterAWait", "preset", "Preset/Episode1/level_15/best.taps", 90, 1},
                      RecordedCase{"SpeedTasksAtDouble", "preset", "Preset/Episode2/level_20/best.taps", 40, 2},
                      RecordedCase{"ParallelSplitAtFour", "preset", "Preset/Episode3/level_35/best.taps", 200, 4},
                      RecordedCase{"LaterEpisode", "preset", "Preset/Episode3/level_40/best.taps", 12, 1},
                      RecordedCase{"StrongAtFour", "strong", "Strong/Episode1/level_5/best.taps", 30, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
