// Headless plays of damaged levels end cleanly with the documented behaviour; scripted taps;
// the report line; replays with one seed are identical.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "runtime/ActionNode.h"
#include "RuntimeTestSupport.h"

namespace {
std::string Fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(TIBERON_TEST_DATA_DIR) / "levels" / "runtime" / name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct BadLevelCase {
    const char* name;
    const char* file;
    HeadlessPlay::Outcome outcome;
    int heroes;  // alive at the end (a hero that finished is still there)
    float way;   // distance run
};

class BadLevels : public runtimetest::PlayTest, public ::testing::WithParamInterface<BadLevelCase> {};

TEST_P(BadLevels, PlayToADocumentedEnd) {
    const BadLevelCase& c = GetParam();
    HeadlessPlay::Options options;
    options.maxSeconds = 20.0f;
    Start(Fixture(c.file), options);
    play->Run();
    EXPECT_EQ(play->outcome(), c.outcome);
    EXPECT_LE(play->frames(), 20 * 60 + 1);
    EXPECT_EQ(characters().GetAliveHeroesCount(), c.heroes);
    EXPECT_NEAR(characters().heroStats.totalWay, c.way, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, BadLevels,
    ::testing::Values(
        // The runner waits for ever before the link that leads nowhere; the play runs out of time.
        BadLevelCase{"BrokenLink", "broken-link.json", HeadlessPlay::Outcome::None, 1, 3.0f},
        // No ids: nothing is emitted, the runner goes on.
        BadLevelCase{"EmptyEmitWave", "empty-emit.json", HeadlessPlay::Outcome::Win, 1, 6.0f},
        // Factors that are not positive numbers keep the speed.
        BadLevelCase{"UnparsableSpeedFactor", "bad-speed.json", HeadlessPlay::Outcome::Win, 1, 9.0f},
        // No ids: the help counts as shown and holds nobody.
        BadLevelCase{"HelpWithoutIds", "help-without-ids.json", HeadlessPlay::Outcome::Win, 1, 6.0f},
        // Unconnected further links make no copy; link 0 goes on as usual.
        BadLevelCase{"ParallelUnconnectedCopies", "parallel-unconnected.json", HeadlessPlay::Outcome::Win, 1, 6.0f},
        // Link 0 unconnected: the runner stays at the node; copies go along the other links.
        BadLevelCase{"ParallelUnconnectedFirst", "parallel-first-unconnected.json", HeadlessPlay::Outcome::Win, 2, 6.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class HeadlessPlayTest : public runtimetest::PlayTest {};

TEST_F(HeadlessPlayTest, UnparsableFactorsAreNeutralAndTheEmitSoundStillPlays) {
    Start(Fixture("bad-speed.json"));
    play->Run();
    EXPECT_LT(characters().heroStats.maxSpeed, 5.2f);
    EXPECT_EQ(Count("action_speedup"), 1);
    play.reset();
    sounds.clear();
    Start(Fixture("empty-emit.json"));
    play->Run();
    EXPECT_EQ(Count("action_emit"), 1);
    EXPECT_TRUE(Alive(EnemyType::Bit).empty());
}

TEST_F(HeadlessPlayTest, ScriptedTapsTurnTheCondition) {
    auto taps = HeadlessPlay::ParseTaps(Fixture("taps.txt"), nullptr);
    ASSERT_TRUE(taps);
    ASSERT_EQ(taps->size(), 1u);
    HeadlessPlay::Options options;
    options.taps = *taps;
    Start(Fixture("taps-level.json"), options);
    play->Run();
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::Lose) << "sent left, into the glitch";
    EXPECT_EQ(game().touches, 1);
    EXPECT_EQ(play->missedTaps(), 0);
    EXPECT_EQ(Count("action_emit"), 0) << "the hero went left, away from the emitting action";
}

TEST(HeadlessPlayTaps, LinesThatDoNotParseAreNamed) {
    std::string error;
    auto ok = HeadlessPlay::ParseTaps("# comment\n\n1.5 1 2  # trailing\n0 3 4\n", &error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_FLOAT_EQ((*ok)[0].seconds, 1.5f);
    EXPECT_EQ((*ok)[1].routineId, 3);
    for (const char* bad : {"1 2", "x 1 2", "1 2 3 4", "-1 1 2", "1.5 1 2.5"}) {
        EXPECT_FALSE(HeadlessPlay::ParseTaps(std::string("0 1 1\n") + bad, &error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
    auto level = runtimetest::ParseLevel(Fixture("taps-level.json"));
    EXPECT_TRUE(HeadlessPlay::CheckTaps(*level, {{0.0f, 1, 2}}, false, &error));
    EXPECT_FALSE(HeadlessPlay::CheckTaps(*level, {{0.0f, 1, 42}}, false, &error));
    EXPECT_FALSE(HeadlessPlay::CheckTaps(*level, {{0.0f, 2, 2}}, false, &error));
}

TEST(HeadlessPlayReport, IsTheSameForTheSameSeed) {
    auto run = [](std::uint32_t seed) {
        engine::Engine engine;
        HeadlessPlay::Options options;
        options.seed = seed;
        HeadlessPlay play(runtimetest::ParseLevel(Fixture("taps-level.json")), options);
        play.Run();
        return play.ReportJSON();
    };
    const std::string first = run(5);
    EXPECT_EQ(first, run(5));
    EXPECT_EQ(first.rfind("{\"outcome\":\"", 0), 0u) << first;
    const nlohmann::json report = nlohmann::json::parse(first, nullptr, false);
    ASSERT_TRUE(report.contains("tasks") && report["tasks"].size() >= 2) << first;
    EXPECT_EQ(report["tasks"][0], nlohmann::json::parse(R"({"type":"tc","value":0,"met":true})")) << first;
    EXPECT_EQ(report["tasks"][1].value("type", ""), "cb") << first;
}
}  // namespace
