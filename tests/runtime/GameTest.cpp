// Outcomes of a play and the boosters that let a runner play go on.
#include <string>

#include <nlohmann/json.hpp>

#include "level/EnemyWaveInfo.h"
#include "RuntimeTestSupport.h"

namespace {
using runtimetest::OneRoutine;

class GameTest : public runtimetest::PlayTest {};

// A runner routine whose hero meets a glitch halfway (the glitch wave's immortality is given).
std::string GlitchRun(bool immortal) {
    // The glitch starts at y 4 and runs at 1 a second, so the faster hero catches it about a
    // second into the play. The bit wave at y 60 lies far beyond that point and repeats every
    // second, which lets the respawn test see whether waves start again.
    return OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                      R"({"id":2,"t":"o","x":0,"y":4,"nxt":[{"id":3,"e":"a"}]},)"
                      R"({"id":3,"t":"o","x":0,"y":60,"nxt":[{"id":4,"e":"a"}]},{"id":4,"t":"e","x":0,"y":61,"nxt":[]})",
                      std::string(R"({"id":1,"t":"g","n":2,"d":0,"p":0,"s":1)") + (immortal ? R"(,"i":1})" : "}") +
                          R"(,{"id":2,"t":"b","n":3,"d":1,"p":1,"s":1})");
}

TEST_F(GameTest, LosingOneOfTwoHeroesGoesOnLosingTheLastEndsTheLevel) {
    Start(OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                     R"({"id":2,"t":"pl","x":0,"y":2,"nxt":[{"id":3,"e":"a"},{"id":4,"e":"a"}]},)"
                     R"({"id":3,"t":"i","x":-4,"y":40,"nxt":[]},{"id":4,"t":"i","x":4,"y":40,"nxt":[]})"));
    // The split at y 2 is passed well within 2 s, and at about 5 a second both heroes are still
    // far from the inputs at y 40.
    Seconds(2);
    auto heroes = characters().GetHeroes();
    ASSERT_EQ(heroes.size(), 2u);
    heroes[0]->Kill();
    // Gives the game a second of frames to react to the first death before checking that it goes
    // on.
    Seconds(1);
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::None);
    EXPECT_FALSE(game().paused());
    heroes[1]->Kill();
    // No frame is stepped after the last kill, so the loss, the pause and the stopped characters
    // must all be in place when Kill returns.
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::Lose);
    EXPECT_TRUE(game().paused());
    EXPECT_TRUE(characters().stopped);
}

// A level play's report says how it ended, a win as plainly as a loss.
struct LevelEndCase {
    const char* name;
    std::string level;
    HeadlessPlay::Outcome outcome;
    const char* result;
};

class LevelEndTest : public runtimetest::PlayTest, public ::testing::WithParamInterface<LevelEndCase> {};

TEST_P(LevelEndTest, TheReportNamesHowTheLevelEnded) {
    const LevelEndCase& c = GetParam();
    Start(c.level);
    play->Run();
    ASSERT_EQ(play->outcome(), c.outcome);
    const nlohmann::json report = nlohmann::json::parse(play->ReportJSON());
    EXPECT_EQ(report.value("result", ""), c.result) << play->ReportJSON();
}

// The winning level is only 4 units long. In the battery level the last node is at y 1000, about
// 200 s away at 5 a second, so the charge, which lasts about 50 s, runs out first.
INSTANTIATE_TEST_SUITE_P(
    Ends, LevelEndTest,
    ::testing::Values(LevelEndCase{"Win",
                                   OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                                              R"({"id":2,"t":"e","x":0,"y":4,"nxt":[]})"),
                                   HeadlessPlay::Outcome::Win, "Finished"},
                      LevelEndCase{"Glitch", GlitchRun(false), HeadlessPlay::Outcome::Lose, "Killed"},
                      LevelEndCase{"Battery",
                                   OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                                              R"({"id":2,"t":"o","x":0,"y":1000,"nxt":[]})"),
                                   HeadlessPlay::Outcome::Lose, "BatteryEmpty"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, PlayTimeLeavesOutPausedTime) {
    Start(OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[]})"));
    Seconds(2);
    game().SetPaused(true);
    Ticks(120);
    game().SetPaused(false);
    Seconds(1);
    // The running parts add up to 2 + 1 = 3 s; counting the 120 paused ticks would give 5. The
    // tolerance is just over one frame.
    EXPECT_NEAR(game().playTime(), 3.0f, 0.02f);
}

TEST_F(GameTest, RespawnBoosterRemovesGlitchesAndBringsTheHeroBack) {
    HeadlessPlay::Options options;
    // With this option a death ends in Finish instead of Lose, and the play can still be continued
    // with a booster.
    options.runner = true;
    Start(GlitchRun(false), options);
    play->Run();
    ASSERT_EQ(play->outcome(), HeadlessPlay::Outcome::Finish);
    ASSERT_EQ(play->result(), FinishResult::Killed);
    // The place and speed at death are noted before the booster is used, to be compared with those
    // of the new hero.
    const engine::Vector3 where = game().killedHeroPos;
    const float speed = characters().heroStats.speedBeforeKill;
    EXPECT_GT(speed, 4.9f);
    Ticks(90);  // the dead hero is removed meanwhile
    game().SetPaused(false);
    game().UseDebugBooster();
    // The first sound came from the collision that killed the hero, the second from the booster
    // removing the glitch.
    EXPECT_EQ(Count("glitch_collect"), 2);
    EXPECT_TRUE(Alive(EnemyType::Glitch).empty());
    // Half a second after the booster the new hero must still stand where the old one died, and
    // only after the next 60 ticks is it expected to be running.
    Ticks(30);
    Hero* hero = FirstHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isRespawn);
    EXPECT_NEAR(engine::Vector3::Distance(hero->gameObject()->localPosition(), where), 0.0f, 1e-4f) << "still showing";
    Ticks(60);
    EXPECT_NEAR(hero->moveSpeed(), speed, 0.05f);
    // World y falls as the hero runs, although y in the level text grows. In the 1.5 s since the
    // booster a hero at about 5 a second covers less than 10 units, so a larger distance would
    // mean it did not start from the place of death.
    EXPECT_GT(hero->gameObject()->localPosition().y, where.y - 10.0f);
    EXPECT_LT(hero->gameObject()->localPosition().y, where.y - 0.5f) << "it runs on from there";
    int bitsMade = 0;
    auto link = characters().OnEnemyCreated.Add([&](Enemy& e) { bitsMade += e.enemyType() == EnemyType::Bit; });
    // Two seconds are enough for a wave with a period of 1 to emit.
    Ticks(120);
    EXPECT_GT(bitsMade, 0) << "periodic bit waves start again";
}

TEST_F(GameTest, ImmortalGlitchesSurviveTheRespawnBooster) {
    HeadlessPlay::Options options;
    options.runner = true;
    Start(GlitchRun(true), options);
    play->Run();
    ASSERT_EQ(play->result(), FinishResult::Killed);
    game().SetPaused(false);
    game().UseDebugBooster();
    // The same booster that clears an ordinary glitch must leave the one marked immortal, so it is
    // still alive after the hero's respawn.
    EXPECT_EQ(Alive(EnemyType::Glitch).size(), 1u);
}

TEST_F(GameTest, RefillBoosterAfterAnEmptyBatteryRestoresSpeedAndCharge) {
    HeadlessPlay::Options options;
    options.runner = true;
    Start(OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                     R"({"id":2,"t":"o","x":0,"y":1000,"nxt":[]})"),
          options);
    play->Run();
    ASSERT_EQ(play->result(), FinishResult::BatteryEmpty);
    // The charge alone decides when this run ends, as nothing stands in the way and the last node
    // is far out of reach.
    EXPECT_NEAR(game().playTime(), 50.0f, 6.0f);
    Hero* hero = FirstHero();
    ASSERT_NE(hero, nullptr);
    // An empty battery stops the hero without removing it, so the same hero can run on after the
    // refill.
    EXPECT_EQ(hero->moveSpeed(), 0.0f);
    EXPECT_EQ(characters().heroStats.battery, 0.0f);
    game().SetPaused(false);
    game().UseRefillBooster();
    EXPECT_EQ(characters().heroStats.battery, 1.0f);
    // The refill gives back the speed stored before the stop, not the starting speed; the next
    // check shows that it was above 5.
    EXPECT_FLOAT_EQ(hero->moveSpeed(), hero->storedMoveSpeed);
    EXPECT_GT(hero->storedMoveSpeed, 5.0f);
    EXPECT_EQ(Count("battery_collect"), 1);
    const float y = hero->gameObject()->localPosition().y;
    // At more than 5 a second, 60 ticks cover over 5 units, so the required 4 leave some slack.
    Ticks(60);
    EXPECT_LT(hero->gameObject()->localPosition().y, y - 4.0f);
}
}  // namespace
