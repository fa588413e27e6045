// Headless plays of damaged levels end cleanly with the documented behaviour; scripted taps;
// the report line; replays with one seed are identical.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "level/Info.h"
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

// Levels that would make a play grow without end: their work stays bounded.
struct RunawayCase {
    const char* name;
    std::string level;
    int frames;
    size_t maxCharacters;  // alive or not, at any time
    int perFrame;          // enemies (not heroes) made in one frame at most
    int heroes;            // alive at the end
};
void PrintTo(const RunawayCase& c, std::ostream* os) { *os << c.name; }

class Runaway : public runtimetest::PlayTest, public ::testing::WithParamInterface<RunawayCase> {};

TEST_P(Runaway, StaysBounded) {
    const RunawayCase& c = GetParam();
    HeadlessPlay::Options options;
    options.visuals = false;
    Start(c.level, options);
    size_t most = 0;
    int made = 0, mostInAFrame = 0;
    auto link = characters().OnEnemyCreated.Add([&made](Enemy&) { ++made; });
    for (int i = 0; i < c.frames && mostInAFrame <= c.perFrame && play->Step(); ++i) {
        most = std::max(most, characters().enemies.size());
        mostInAFrame = std::max(mostInAFrame, std::exchange(made, 0));
    }
    EXPECT_LE(most, c.maxCharacters);
    EXPECT_LE(mostInAFrame, c.perFrame);

    EXPECT_EQ(characters().GetAliveHeroesCount(), c.heroes);
}

// A hero's way and a wave of bits that stand still on a node with no way on.
std::string StandingBits(const char* period) {
    return runtimetest::OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"o","x":0,"y":900},)"
                                   R"({"id":3,"t":"o","x":9,"y":0})",
                                   fmt::format(R"({{"id":1,"t":"b","n":3,"d":0,"p":{},"s":0}})", period));
}

// The hero's routine and `routines` more, each with one wave of fast bits on a long way (bits
// of different routines never meet, and each bit is off before the next comes).
std::string ManyWaves(int routines) {
    std::string text = R"({"mr":1,"rtn":[{"id":1,"b":1,"nod":[{"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2}]},)"
                       R"({"id":2,"t":"o","x":0,"y":900}]})";
    for (int i = 2; i <= routines + 1; ++i)
        text += fmt::format(R"(,{{"id":{},"x":{},"nod":[{{"id":1,"t":"o","x":0,"y":0,"nxt":[{{"id":2}}]}},)"
                            R"({{"id":2,"t":"o","x":0,"y":90000}}],"enm":[{{"id":1,"t":"b","n":1,"d":0,"p":0.4,"s":30}}]}})",
                            i, i * 10);
    return text + "]}";
}

// A split whose `links` links all lead to node 3, or each to a node of its own.
std::string Split(int links, bool distinct) {
    std::string nxt, targets;
    for (int i = 0; i < links; ++i) {
        nxt += fmt::format("{}{{\"id\":{}}}", i ? "," : "", distinct ? 3 + i : 3);
        if (distinct || i == 0) targets += fmt::format(R"(,{{"id":{},"t":"i","x":{},"y":4}})", 3 + i, i);
    }
    return runtimetest::OneRoutine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"pl","x":0,"y":2,"nxt":[)" +
                                   nxt + "]}" + targets);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Runaway,
    ::testing::Values(
        // A period far below a frame: one bit a frame, not an endless loop within one.
        RunawayCase{"PeriodFarBelowAFrame", StandingBits("1e-30"), 120, 122, 1, 1},
        // Waves past the cap wait for room: 250 waves of 2.5 bits a second stop at the cap.
        RunawayCase{"ManyWaves", ManyWaves(250), 360, CharactersManager::kMaxCharacters, 250, 1},
        // Sixty links to one node make no copy; sixty links to sixty nodes make 59.
        RunawayCase{"SplitWithLinksToOneNode", Split(60, false), 120, 1, 0, 1},
        RunawayCase{"SplitWithLinksToManyNodes", Split(60, true), 120, 60, 0, 60}),
    [](const auto& info) { return std::string(info.param.name); });

class HeadlessPlayTest : public runtimetest::PlayTest {};

TEST_F(HeadlessPlayTest, ANewEditorLevelLedStraightToAnEndMeetsEveryTask) {
    // The editor's first step on a new level: an end node a few units below the begin node,
    // on its open link.
    std::string level(Info::kEditorLevelTemplate);
    const std::string open = R"("nxt":[{"id":0,"e":"a"}]})";
    const size_t at = level.find(open);
    ASSERT_NE(at, std::string::npos);
    level.replace(at, open.size(), R"("nxt":[{"id":2,"e":"a"}]},{"id":2,"t":"e","x":0,"y":4,"nxt":[]})");
    Start(level);
    play->Run();
    EXPECT_EQ(play->outcome(), HeadlessPlay::Outcome::Win);
    const auto tasks = play->JudgeTasks();
    EXPECT_EQ(tasks.size(), 3u);
    for (const auto& t : tasks) EXPECT_TRUE(t.met) << t.code << " " << t.value;
}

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
