// Characters on small levels: what touching characters do to each other, wave timing and
// pauses, the shared battery, speed limits.
#include <string>

#include "engine/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "runtime/BatteryEnemy.h"
#include "runtime/EnemyWave.h"
#include "RuntimeTestSupport.h"

namespace {
using runtimetest::OneRoutine;

// The hero runs down a long straight path and catches up with an enemy that starts halfway.
std::string Chase(const char* enemyCode) {
    // The enemy starts at node 2, at y 4, and runs at 1 a second. The hero runs at about 5, so the
    // gap of 4 closes in roughly a second, long before the end node at y 40.
    return OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                      R"({"id":2,"t":"o","x":0,"y":4,"nxt":[{"id":3,"e":"a"}]},)"
                      R"({"id":3,"t":"e","x":0,"y":40,"nxt":[]})",
                      std::string(R"({"id":1,"t":")") + enemyCode + R"(","n":2,"d":0,"p":0,"s":1})");
}

// One kind of enemy and what meeting it must lead to: how the play ends, how many bits the game
// has counted by then, and the sound that must be heard exactly once.
struct ChaseCase {
    const char* name;
    const char* enemy;
    HeadlessPlay::Outcome outcome;
    int bits;
    const char* sound;
};

class ChaseTest : public runtimetest::PlayTest, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(ChaseTest, TheHeroMeetsAnEnemy) {
    const ChaseCase& c = GetParam();
    Start(Chase(c.enemy));
    play->Run();
    EXPECT_EQ(play->outcome(), c.outcome);
    EXPECT_EQ(game().bits, c.bits);
    EXPECT_EQ(Count(c.sound), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Collisions, ChaseTest,
    ::testing::Values(ChaseCase{"BitIsCollected", "b", HeadlessPlay::Outcome::Win, 1, "bit_collect"},
                      ChaseCase{"GlitchKillsTheHero", "g", HeadlessPlay::Outcome::Lose, 0, "glitch_collect"},
                      ChaseCase{"BatteryRefills", "f", HeadlessPlay::Outcome::Win, 0, "collect_battery"}),
    [](const auto& info) { return std::string(info.param.name); });

class CharactersTest : public runtimetest::PlayTest {};

TEST_F(CharactersTest, ABatteryRefillsTheSharedBatteryAndGoesThreeSecondsLater) {
    Start(Chase("f"));
    // The charge is lowered first, because a nearly full battery would pass the check for 0.99
    // below even without a refill.
    characters().heroStats.battery = 0.3f;
    Enemy* battery = nullptr;
    // The play is stepped frame by frame to stop on the frame of the pickup. A collected battery
    // is no longer listed as alive, so the pointer kept here comes from an earlier frame in which
    // it still was.
    while (play->Step()) {
        auto batteries = Alive(EnemyType::Battery);
        if (!batteries.empty()) battery = batteries.front();
        if (Count("collect_battery") > 0) break;
    }
    ASSERT_NE(battery, nullptr);
    EXPECT_GT(characters().heroStats.battery, 0.99f);
    EXPECT_EQ(Count("battery_collect"), 1);
    EXPECT_FALSE(battery->isAlive());
    // The handle turns false once the enemy is destroyed. The raw pointer would not show that and
    // must not be used after the removal.
    engine::Ref<Enemy> handle(battery);
    // The two waits bracket the removal time: after 2.9 s the dead battery must still exist, and
    // after 3.2 s it must be gone.
    Seconds(2.9f);
    EXPECT_TRUE(handle) << "still there before 3 s";
    Seconds(0.3f);
    EXPECT_FALSE(handle) << "removed after 3 s";
}

TEST_F(CharactersTest, ABitRunningIntoABatteryDestroysItAndOtherRoutinesAreUntouched) {
    // Routine 2 holds the enemies; the hero waits at an input of routine 1 that overlaps it.
    const std::string level =
        R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[{"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
        R"({"id":2,"t":"i","x":0,"y":3,"nxt":[]}],"dtl":[],"enm":[]},)"
        R"({"id":2,"b":1,"nod":[{"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
        R"({"id":2,"t":"o","x":0,"y":3,"nxt":[{"id":3,"e":"a"}]},{"id":3,"t":"i","x":0,"y":30,"nxt":[]}],"dtl":[],)"
        R"("enm":[{"id":1,"t":"b","n":1,"d":0,"p":0,"s":4},{"id":2,"t":"f","n":2,"d":0,"p":0,"s":1}]}]})";
    Start(level);
    // The bit runs at 4 a second and the battery, 3 units ahead, at 1, so they meet after about a
    // second near y 4. After 5 s the bit is near y 20, still short of its input at y 30.
    Seconds(5);
    // In these tests battery_collect is heard whoever takes the battery, while collect_battery
    // goes with the hero's pickup. Counts of 1 and 0 therefore show that the bit got it.
    EXPECT_EQ(Count("battery_collect"), 1);
    EXPECT_EQ(Count("collect_battery"), 0);
    EXPECT_TRUE(Alive(EnemyType::Battery).empty());
    EXPECT_EQ(Alive(EnemyType::Bit).size(), 1u);
    // The bit's path passes the place where the hero waits, at y 3, yet the hero collects nothing,
    // because the two belong to different routines.
    EXPECT_EQ(game().bits, 0);
    EXPECT_GT(characters().heroStats.battery, 0.9f);
}

// The faster bit closes the gap of 3 units at 4 - 1 = 3 a second, so they meet after about a
// second. Both run at x 10, away from the hero at x 0, so the hero cannot collect either of them.
TEST_F(CharactersTest, TwoBitsMeetingMergeIntoOne) {
    const std::string level = OneRoutine(
        R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},{"id":2,"t":"i","x":0,"y":1,"nxt":[]},)"
        R"({"id":3,"t":"o","x":10,"y":0,"nxt":[{"id":4,"e":"a"}]},{"id":4,"t":"o","x":10,"y":3,"nxt":[{"id":5,"e":"a"}]},)"
        R"({"id":5,"t":"i","x":10,"y":30,"nxt":[]})",
        R"({"id":1,"t":"b","n":3,"d":0,"p":0,"s":4},{"id":2,"t":"b","n":4,"d":0,"p":0,"s":1})");
    Start(level);
    Seconds(5);
    EXPECT_EQ(Count("parallel_merge"), 1);
    EXPECT_EQ(Alive(EnemyType::Bit).size(), 1u);
}

TEST_F(CharactersTest, ACharacterDestroyedBehindTheManagersBackIsDroppedAndTheOthersGoOn) {
    // The two bits run in lanes of their own, at x 10 and x 20, so they cannot merge and both are
    // there when one is destroyed.
    const std::string level = OneRoutine(
        R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},{"id":2,"t":"i","x":0,"y":1,"nxt":[]},)"
        R"({"id":3,"t":"o","x":10,"y":0,"nxt":[{"id":4,"e":"a"}]},{"id":4,"t":"i","x":10,"y":30,"nxt":[]},)"
        R"({"id":5,"t":"o","x":20,"y":0,"nxt":[{"id":6,"e":"a"}]},{"id":6,"t":"i","x":20,"y":30,"nxt":[]})",
        R"({"id":1,"t":"b","n":3,"d":0,"p":0,"s":2},{"id":2,"t":"b","n":5,"d":0,"p":0,"s":2})");
    Start(level);
    Seconds(1);
    std::vector<Enemy*> bits = Alive(EnemyType::Bit);
    ASSERT_EQ(bits.size(), 2u);
    // The object is destroyed directly through the engine and not killed as a character, so the
    // manager has to notice the empty handle by itself in the frames that follow.
    engine::GameObject::Destroy(bits[0]->gameObject());
    const float before = bits[1]->moveDistance();
    Seconds(1);
    CharactersManager& cm = *play->game().charactersManager;
    for (auto& e : cm.enemies) EXPECT_TRUE(e) << "a handle to a destroyed character is kept";
    ASSERT_EQ(Alive(EnemyType::Bit).size(), 1u);
    EXPECT_NEAR(bits[1]->moveDistance(), before + 2.0f, 0.1f);  // still running at 2 a second
}

TEST_F(CharactersTest, WavesWaitTheirDelayAndPeriodInGameTime) {
    // Both waves have a delay of 2. The bits repeat every 3 s, so they are due about 2, 5 and 8 s
    // after the routine is ready, while the glitch wave has period 0 and emits once.
    const std::string level = OneRoutine(
        R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},{"id":2,"t":"i","x":0,"y":1,"nxt":[]},)"
        R"({"id":3,"t":"o","x":10,"y":0,"nxt":[{"id":4,"e":"a"}]},{"id":4,"t":"i","x":10,"y":300,"nxt":[]})",
        R"({"id":1,"t":"b","n":3,"d":2,"p":3,"s":1},{"id":2,"t":"g","n":3,"d":2,"p":0,"s":1})");
    Start(level);
    std::vector<float> bits, glitches;
    // Each enemy is stamped with the play time, which stands still during a pause, so the gaps
    // measured below are in game time.
    auto link = characters().OnEnemyCreated.Add([&](Enemy& e) {
        (e.enemyType() == EnemyType::Bit ? bits : glitches).push_back(game().playTime());
    });
    // At 5.5 s the bits due at about 2 and 5 s are out. The 3.5 s after the pause bring the play
    // time to 9 s, enough for the third at about 8 s but not for a fourth at 11 s.
    Seconds(5.5f);
    game().SetPaused(true);
    Ticks(600);  // ten paused seconds emit nothing
    EXPECT_EQ(bits.size(), 2u);
    game().SetPaused(false);
    Seconds(3.5f);
    ASSERT_EQ(bits.size(), 3u);
    ASSERT_EQ(glitches.size(), 1u);
    // Subtracting the wave's delay of 2 leaves the time the routine itself needed, expected to be
    // about three frames.
    const float ready = glitches[0] - 2.0f;  // the routine was ready this long after the start
    EXPECT_NEAR(ready, 3.0f / 60.0f, 2.0f / 60.0f);
    // Equal delays in one routine must end in the same frame, whatever the enemy type.
    EXPECT_NEAR(bits[0], glitches[0], 1e-4f);
    // Enemies appear only on whole frames, so a period may be off by a frame; the tolerance is one
    // and a half.
    EXPECT_NEAR(bits[1] - bits[0], 3.0f, 1.5f / 60.0f);
    EXPECT_NEAR(bits[2] - bits[1], 3.0f, 1.5f / 60.0f) << "paused time does not count";
    EXPECT_EQ(Count("bit_show_"), 3);
    EXPECT_EQ(Count("glitch_show_"), 0) << "a single-shot wave shows silently";
}

TEST_F(CharactersTest, TwoHeroesDrainTheSharedBatteryTwiceAsFast) {
    // The first 3 s are left out of the measurement, so that in the second level the split at y 2
    // is well behind the heroes and both drain for the whole of the measured 3 s.
    auto drain = [this](const std::string& level) {
        Start(level);
        Seconds(3);
        const float before = characters().heroStats.battery;
        Seconds(3);
        return before - characters().heroStats.battery;
    };
    const float one = drain(OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                                       R"({"id":2,"t":"o","x":0,"y":2,"nxt":[{"id":3,"e":"a"}]},)"
                                       R"({"id":3,"t":"i","x":0,"y":100,"nxt":[]})"));
    play.reset();
    // The copies are put on the nodes after the split and run on from there (a hero put on a
    // closed input would stand, and a standing hero drains nothing).
    const float two = drain(OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2,"e":"a"}]},)"
                                       R"({"id":2,"t":"pl","x":0,"y":2,"nxt":[{"id":3,"e":"a"},{"id":4,"e":"a"}]},)"
                                       R"({"id":3,"t":"o","x":-1,"y":2,"nxt":[{"id":5,"e":"a"}]},)"
                                       R"({"id":4,"t":"o","x":1,"y":2,"nxt":[{"id":6,"e":"a"}]},)"
                                       R"({"id":5,"t":"i","x":-50,"y":100,"nxt":[]},{"id":6,"t":"i","x":50,"y":100,"nxt":[]})"));
    // The ratio below means nothing if the single hero drained no charge.
    EXPECT_GT(one, 0.0f);
    EXPECT_NEAR(two / one, 2.0f, 0.05f);
}

// A speed that is assigned and the speed that must be read back.
struct SpeedCase {
    float in;
    float out;
};
class SpeedLimits : public runtimetest::PlayTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedLimits, AreAppliedOnEveryAssignment) {
    Start(Chase("b"));
    Seconds(0.5f);
    Hero* hero = FirstHero();
    ASSERT_NE(hero, nullptr);
    hero->SetMoveSpeed(GetParam().in);
    EXPECT_FLOAT_EQ(hero->moveSpeed(), GetParam().out);
    // The highest speed on record must take in the limited value, for example at least 30 after 45
    // was assigned.
    EXPECT_GE(characters().heroStats.maxSpeed, GetParam().out);
}
// Speeds other than zero are held between 1 and 30, so 0.5 becomes 1 and 45 becomes 30. Zero is
// kept as it is, since a hero must be able to stand, and 7 lies within the limits.
INSTANTIATE_TEST_SUITE_P(Speeds, SpeedLimits,
                         ::testing::Values(SpeedCase{0.5f, 1.0f}, SpeedCase{45.0f, 30.0f}, SpeedCase{0.0f, 0.0f},
                                           SpeedCase{7.0f, 7.0f}));

TEST(HeroColours, LeavesAndFaceFollowTheBattery) {
    engine::Engine engine;
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<Hero>();
    // A charge of 0.7 must give an even mix of yellow and green, while 0.4 is checked against
    // plain yellow and 0.2 against red.
    const engine::Color half = engine::Color::Lerp(hero->leafsYellowColor, hero->leafsGreenColor, 0.5f);
    EXPECT_NEAR(hero->BatteryColor(0.7f).g, half.g, 1e-5f);
    EXPECT_NEAR(hero->BatteryColor(0.7f).r, half.r, 1e-5f);
    EXPECT_EQ(hero->BatteryColor(0.4f).r, hero->leafsYellowColor.r);
    EXPECT_EQ(hero->BatteryColor(0.2f).g, hero->leafsRedColor.g);
    // The leaves and the particles have separate tables of limits, so one charge of 0.3 falls in
    // band 1 of the first and band 2 of the second. A charge above full, such as 1.5, stays in
    // band 4 of the leaf table.
    EXPECT_EQ(Hero::BandIndex(0.3f, Hero::leafColorFactors), 1);
    EXPECT_EQ(Hero::BandIndex(0.3f, Hero::particlesColorFactors), 2);
    EXPECT_EQ(Hero::BandIndex(1.5f, Hero::leafColorFactors), 4);
}
TEST(HeroColours, SkinHeroShowsTheBatteryBandInFaceAndParticles) {
    engine::Engine engine;
    engine::GameObject* made = engine::Templates::Instantiate("Game/Skin1/Characters/Hero");
    ASSERT_NE(made, nullptr);
    Hero* hero = made->GetComponent<Hero>();
    ASSERT_NE(hero, nullptr);
    // The particle band is used as an index into the pictures, so there must be exactly one
    // picture for each factor.
    ASSERT_EQ(hero->particleVariants.size(), Hero::particlesColorFactors.size());
    // A missing holder or particle system gives a text that should match no picture, so the check
    // fails instead of crashing.
    auto particlePicture = [&](const engine::Ref<engine::GameObject>& holder) {
        auto* ps = holder ? holder->GetComponent<engine::ParticleSystem>() : nullptr;
        return ps ? ps->sprite : std::string("<none>");
    };
    // Gives the index of the first active mouth, skipping empty slots, or -1 if none is active.
    auto shownMouth = [&] {
        for (size_t i = 0; i < hero->mouthVariants.size(); ++i)
            if (hero->mouthVariants[i] && hero->mouthVariants[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    };
    hero->stats().battery = 0.3f;
    // No frames are stepped in this test, so the new charge reaches the face and particles only
    // through this call.
    hero->UpdateEyesAndMouth();
    EXPECT_EQ(particlePicture(hero->moveParticles), hero->particleVariants[2]);
    EXPECT_EQ(particlePicture(hero->killParticles), hero->particleVariants[2]);
    // The mouth follows the leaf bands: 0.3 is band 1 here, although the particles show picture 2
    // for the same charge.
    EXPECT_EQ(shownMouth(), 1);
    hero->stats().battery = 1.0f;
    hero->UpdateEyesAndMouth();
    EXPECT_EQ(particlePicture(hero->moveParticles), hero->particleVariants[8]);
    EXPECT_EQ(shownMouth(), 4);
}
}  // namespace
