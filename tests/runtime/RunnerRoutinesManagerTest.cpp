// The runner's chain: recent picks are avoided, following routines are placed on the UnionEnd
// that leads to them, and routines far behind the hero are removed with their records.
#include <string>

#include "engine/GameObject.h"
#include "level/NodeInfo.h"
#include "level/RoutineInfo.h"
#include "runtime/RunnerRoutinesManager.h"
#include "runtime/UnionEndNode.h"
#include "RuntimeTestSupport.h"

namespace {

// The window cannot be larger than the pool, as some position would then have to repeat. When both
// are equal the order becomes a fixed cycle: a pool of 3 can give 2, 0, 1, 2, 0, 1. A pool of 1
// has no pairs to compare, so only the range check applies to it.
struct PoolCase {
    int size;
    int window;  // no position repeats within this many consecutive picks
};

class RunnerPicks : public ::testing::TestWithParam<PoolCase> {};

// Sets up the manager by hand, without a level or a play: a game with a fixed seed and a list of
// candidates are all the picking is given.
TEST_P(RunnerPicks, RecentPicksAreAvoided) {
    engine::Engine engine;
    auto* object = engine::GameObject::Create("Game");
    auto* game = object->AddComponent<Game>();
    game->random.Seed(7);
    auto* manager = object->AddComponent<RunnerRoutinesManager>();
    manager->game = game;
    // Owns the infos. The manager's list gets raw pointers to them, so the pool must stay alive
    // while picks are made.
    std::vector<std::unique_ptr<RoutineInfo>> pool;
    for (int i = 0; i < GetParam().size; ++i) {
        // Ids start at 2 while picks are positions from 0, so a returned id would break the range
        // check below.
        pool.push_back(std::make_unique<RoutineInfo>(nullptr, i + 2));
        manager->nextRoutineInfos.push_back(pool.back().get());
    }
    std::vector<int> picks;
    for (int i = 0; i < 300; ++i) picks.push_back(manager->PickRoutineIndex());
    const int w = GetParam().window;
    // Slides the window over all 300 picks and compares each pair inside it. With a window of 3
    // the last start is 297.
    for (size_t i = 0; i + w <= picks.size(); ++i)
        for (int a = 0; a < w; ++a)
            for (int b = a + 1; b < w; ++b) ASSERT_NE(picks[i + a], picks[i + b]) << "picks " << i + a << " and " << i + b;
    for (int p : picks) {
        EXPECT_GE(p, 0);
        EXPECT_LT(p, GetParam().size);
    }
}
INSTANTIATE_TEST_SUITE_P(Pools, RunnerPicks, ::testing::Values(PoolCase{1, 1}, PoolCase{2, 2}, PoolCase{3, 3}),
                         [](const auto& info) { return "Pool" + std::to_string(info.param.size); });

class RunnerChain : public runtimetest::PlayTest {};

// Plays a small runner level. It first checks that joined routines touch, then follows the hero
// and checks that the chain stays bounded and is entered in order.
TEST_F(RunnerChain, FollowingRoutinesJoinAtTheUnionEndsAndOldOnesGo) {
    // Makes a routine whose way bends to endX and ends at y 6. The ends differ in x (2, -1 and 3),
    // so a follower placed without regard to its union end would miss it.
    auto routine = [](int id, float endX) {
        return "{\"id\":" + std::to_string(id) + ",\"b\":1,\"nod\":[" +
               R"({"id":1,"t":"ub","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)" + "{\"id\":2,\"t\":\"o\",\"x\":" +
               std::to_string(endX) + R"(,"y":3,"nxt":[{"id":3,"e":"a"}]},)" + "{\"id\":3,\"t\":\"ue\",\"x\":" +
               std::to_string(endX) + R"(,"y":6,"nxt":[]}],"dtl":[],"enm":[{"id":1,"t":"b","n":2,"d":0.5,"p":1,"s":2}]})";
    };
    const std::string level = R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[)"
                              R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                              R"({"id":2,"t":"ue","x":0,"y":4,"nxt":[]}],"dtl":[],"enm":[]},)" +
                              routine(2, 2) + "," + routine(3, -1) + "," + routine(4, 3) + "]}";
    HeadlessPlay::Options options;
    options.runner = true;
    options.seed = 11;
    Start(level, options);
    Frames(10);
    RoutinesManager& rm = *game().routinesManager;
    ASSERT_EQ(rm.routines.size(), 3u) << "the main copy and two generations ahead";
    for (auto& r : rm.routines) {
        for (auto& n : r->nodes) {
            auto* ue = dynamic_cast<UnionEndNode*>(n.get());
            if (!ue || !ue->info()->united) continue;  // the last generation is not joined yet
            Routine* next = ue->NextRoutine();
            ASSERT_NE(next, nullptr);
            // World positions are compared, since the two nodes belong to different routines.
            const engine::Vector3 a = ue->gameObject()->position();
            const engine::Vector3 b = next->beginNode->gameObject()->position();
            EXPECT_NEAR(engine::Vector3::Distance(a, b), 0.0f, 1e-4f) << "routine " << next->info->id;
        }
    }
    std::vector<int> entered;
    // Starts at 1 so that the routine the hero begins in is not counted as entered.
    int lastRoutine = 1;
    // At most 2400 frames, 40 seconds at 60 frames a second, or fewer if the play ends sooner.
    for (int i = 0; i < 60 * 40 && play->Step(); ++i) {
        Hero* hero = FirstHero();
        if (hero && hero->routine && hero->routine->info->id != lastRoutine) {
            lastRoutine = hero->routine->info->id;
            entered.push_back(lastRoutine);
        }
        // Checked on every frame, so a chain that grows for a while and shrinks later fails too.
        // The static_cast below is valid only because a runner play has this manager type.
        ASSERT_LE(rm.routines.size(), 5u);
        // The records of the routines behind go with them (a switch later), not at the end of the run.
        ASSERT_LE(static_cast<RunnerRoutinesManager&>(rm).recordCount(), 8u);
    }
    ASSERT_GE(entered.size(), 5u);
    // The level defines ids up to 4, yet at least five entries must read 2, 3, 4, 5, 6: routines
    // added to the chain later carry new, rising ids.
    for (size_t i = 0; i < entered.size(); ++i) EXPECT_EQ(entered[i], static_cast<int>(i) + 2);
    EXPECT_EQ(rm.GetRoutineById(1), nullptr) << "left far behind";
}
}  // namespace
