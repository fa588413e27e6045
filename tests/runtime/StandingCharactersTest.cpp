// Characters that stand on a node with no way on, however they got there (moving in, put on it
// by a split, a subroutine return, a respawn): speed 0 while they stand, no battery drained, no
// acceleration, and on at the speed they had once the way opens. A play whose last hero leaves
// without finishing ends as a loss.
#include <string>
#include <vector>

#include "RuntimeTestSupport.h"

namespace {
using runtimetest::OneRoutine;

// A closed manual input at (x, y) leading to an end node `endId` four units further down.
std::string ClosedInput(int id, float x, float y, int endId) {
    return "{\"id\":" + std::to_string(id) + ",\"t\":\"mi\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
           ",\"v\":\"0\",\"nxt\":[{\"id\":" + std::to_string(endId) + "}]},{\"id\":" + std::to_string(endId) +
           ",\"t\":\"e\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y + 4) + ",\"nxt\":[]}";
}

struct StandCase {
    const char* name;
    std::string level;
    std::vector<HeadlessPlay::Tap> taps;
    HeadlessPlay::Outcome outcome;
    float way;       // distance run by all heroes
    float battery;   // at the end of the play (20 s at most)
    float topSpeed;  // the highest speed reached
};

void PrintTo(const StandCase& c, std::ostream* os) { *os << c.name; }

class Standing : public runtimetest::PlayTest, public ::testing::WithParamInterface<StandCase> {};

TEST_P(Standing, DrainsNothingAndGoesOnAtItsSpeed) {
    const StandCase& c = GetParam();
    HeadlessPlay::Options options;
    options.maxSeconds = 20.0f;
    options.taps = c.taps;
    Start(c.level, options);
    play->Run();
    EXPECT_EQ(play->outcome(), c.outcome);
    const HeroStats& s = characters().heroStats;
    EXPECT_NEAR(s.totalWay, c.way, 0.3f);
    EXPECT_NEAR(s.battery, c.battery, 0.002f);
    EXPECT_NEAR(s.maxSpeed, c.topSpeed, 0.01f);
    for (Hero* hero : characters().GetHeroes())
        if (hero->standing()) {
            EXPECT_EQ(hero->moveSpeed(), 0.0f);
            EXPECT_GT(hero->lastMoveSpeed, 4.9f) << "the speed it will go on at";
        }
}

const std::string kBegin = R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]})";

INSTANTIATE_TEST_SUITE_P(
    Arrivals, Standing,
    ::testing::Values(
        // Moving in: it stops on arrival (the speed of its 4 units of run is its top speed).
        StandCase{"MovesInToAClosedInput", OneRoutine(kBegin + "," + ClosedInput(2, 0, 4, 3)), {},
                  HeadlessPlay::Outcome::None, 4.0f, 0.984f, 5.02f},
        // Put on its begin node, whose link leads nowhere: it never runs at all.
        StandCase{"BeginLeadsNowhere", OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":0}]})"), {},
                  HeadlessPlay::Outcome::None, 0.0f, 1.0f, 0.0f},
        // A split puts the hero and its copy straight onto closed inputs; opening the copy's
        // input sends it on to its end.
        StandCase{"SplitOntoClosedInputs",
                  OneRoutine(kBegin + R"(,{"id":2,"t":"pl","x":0,"y":2,"nxt":[{"id":3},{"id":4}]},)" +
                             ClosedInput(3, -2, 4, 5) + "," + ClosedInput(4, 2, 4, 6)),
                  {{5.0f, 1, 4}}, HeadlessPlay::Outcome::Win, 6.0f, 0.972f, 5.04f},
        // The split's only connected link goes to a closed input: the hero stays on the split,
        // its copy waits at the input and goes on once it opens.
        StandCase{"OnlyLinkToAClosedInput",
                  OneRoutine(kBegin + R"(,{"id":2,"t":"pl","x":0,"y":2,"nxt":[{"id":0},{"id":3}]},)" +
                             ClosedInput(3, 2, 4, 4)),
                  {{5.0f, 1, 3}}, HeadlessPlay::Outcome::Win, 6.0f, 0.976f, 5.03f},
        // Back from a subroutine onto a node whose link leads nowhere.
        StandCase{"SubroutineReturnsOntoAClosedWay",
                  R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[)" + kBegin +
                      R"(,{"id":2,"t":"s","x":0,"y":2,"v":"2","nxt":[{"id":0}]}]},)"
                      R"({"id":2,"b":1,"x":10,"nod":[{"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2}]},)"
                      R"({"id":2,"t":"e","x":0,"y":2,"nxt":[]}]}]})",
                  {}, HeadlessPlay::Outcome::None, 4.0f, 0.984f, 5.02f},
        // The only hero leaves at a union end that leads nowhere: nothing can end the play
        // any more, so it is lost.
        StandCase{"LastHeroLeavesAtAUnionEnd",
                  OneRoutine(kBegin + R"(,{"id":2,"t":"ue","x":0,"y":2,"nxt":[]})"), {},
                  HeadlessPlay::Outcome::Lose, 2.0f, 0.992f, 5.01f},
        // One of two heroes leaves that way while the other waits: the play goes on.
        StandCase{"OneOfTwoLeavesAtAUnionEnd",
                  OneRoutine(kBegin + R"(,{"id":2,"t":"pl","x":0,"y":2,"nxt":[{"id":3},{"id":4}]},)" +
                             ClosedInput(3, -2, 4, 5) + R"(,{"id":4,"t":"o","x":2,"y":2,"nxt":[{"id":6}]},)" +
                             R"({"id":6,"t":"ue","x":2,"y":4,"nxt":[]})"),
                  {}, HeadlessPlay::Outcome::None, 4.0f, 0.974f, 5.03f}),
    [](const auto& info) { return std::string(info.param.name); });

class StandingTest : public runtimetest::PlayTest {};

// Heroes split onto two long ways; the one whose frame empties the shared battery stops.
std::string TwoLongWays() {
    return OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                      R"({"id":2,"t":"pl","x":0,"y":2,"nxt":[{"id":3},{"id":4}]},)"
                      R"({"id":3,"t":"o","x":-1,"y":2,"nxt":[{"id":5}]},{"id":4,"t":"o","x":1,"y":2,"nxt":[{"id":6}]},)"
                      R"({"id":5,"t":"o","x":-1,"y":900,"nxt":[]},{"id":6,"t":"o","x":1,"y":900,"nxt":[]})");
}

TEST_F(StandingTest, TheRefillBoosterSendsEveryHeroOnAtItsOwnSpeed) {
    HeadlessPlay::Options options;
    options.runner = true;
    Start(TwoLongWays(), options);
    play->Run();
    ASSERT_EQ(play->result(), FinishResult::BatteryEmpty);
    auto heroes = characters().GetHeroes();
    ASSERT_EQ(heroes.size(), 2u);
    std::vector<float> speeds, ys;
    for (Hero* h : heroes) {
        speeds.push_back(h->moveSpeed() > 0.0f ? h->moveSpeed() : h->storedMoveSpeed);
        ys.push_back(h->gameObject()->localPosition().y);
    }
    game().SetPaused(false);
    game().UseRefillBooster();
    Ticks(60);
    for (size_t i = 0; i < heroes.size(); ++i) {
        EXPECT_GT(speeds[i], 5.0f);
        EXPECT_NEAR(heroes[i]->moveSpeed(), speeds[i], 0.05f) << "hero " << i;
        EXPECT_LT(heroes[i]->gameObject()->localPosition().y, ys[i] - 4.0f) << "hero " << i << " runs on";
    }
}

TEST_F(StandingTest, AHeroRespawnedOnAClosedInputGoesOnWhenItOpens) {
    // The hero waits at a closed input; a glitch comes down the same way and kills it there.
    HeadlessPlay::Options options;
    options.runner = true;
    Start(OneRoutine(kBegin + "," + ClosedInput(2, 0, 4, 3), R"({"id":1,"t":"g","n":1,"d":3,"p":0,"s":2})"), options);
    play->Run();
    ASSERT_EQ(play->result(), FinishResult::Killed);
    const float speed = characters().heroStats.speedBeforeKill;
    EXPECT_GT(speed, 4.9f) << "the speed it would have gone on at";
    Ticks(90);
    game().SetPaused(false);
    game().UseDebugBooster();
    Ticks(90);
    Hero* hero = FirstHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->standing());
    EXPECT_EQ(hero->moveSpeed(), 0.0f);
    const float battery = characters().heroStats.battery;
    Ticks(120);
    EXPECT_EQ(characters().heroStats.battery, battery) << "standing drains nothing";
    NodeAt(1, 2)->Switch(true);
    bool finished = false;
    auto link = game().OnFinish.Add([&](FinishResult r) { finished = r == FinishResult::Finished; });
    Ticks(10);
    EXPECT_NEAR(hero->moveSpeed(), speed, 0.05f);
    Ticks(120);
    EXPECT_TRUE(finished);
}
TEST_F(StandingTest, AManualExampleWhoseHeroLeavesIsLeftToItsOwner) {
    // The manual window makes its examples' heroes itself: the game does not end its play.
    HeadlessPlay::Options options;
    options.beforeInit = [](Game& g) { g.placement = GamePlacement::Manual; };
    Start(OneRoutine(kBegin + R"(,{"id":2,"t":"ue","x":0,"y":2,"nxt":[]})"), options);
    Frames(10);
    ASSERT_NE(characters().CreateHero(NodeAt(1, 1)), nullptr);
    Seconds(2);
    EXPECT_TRUE(characters().GetHeroes().empty()) << "it left at the union end";
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::None);
    EXPECT_FALSE(game().paused());
}
}  // namespace
