// Contract of `tiberon-tool play LEVEL [--taps FILE] [--max-seconds S] [--runner] [--seed N]`:
// one JSON line and exit 0 for every run that completes, byte-identical for one seed; bad
// input gives one stderr line and exit 2.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "tool/ToolRun.h"

namespace {
using testsupport::Report;
using tooltest::Slurp;
using tooltest::ToolRun;

std::string Data(const std::string& name) {
    return (std::filesystem::path(TIBERON_TEST_DATA_DIR) / "levels" / "runtime" / name).string();
}

ToolRun Play(const std::string& args) { return tooltest::RunTool("play " + args); }

TEST(PlayCommand, SameSeedSameBytes) {
    const std::string args = Data("taps-level.json") + " --seed 42 --max-seconds 30";
    ToolRun a = Play(args);
    ToolRun b = Play(args);
    // Two failed runs could print the same empty output and pass the comparison below, so success
    // is required first.
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // rfind with position 0 can match only at the start, so this is a prefix test. It also fixes
    // the order of the first members, which a parsed comparison would not notice.
    EXPECT_EQ(a.out.rfind("{\"outcome\":\"win\",\"result\":\"Finished\",\"bits\":", 0), 0u) << a.out;
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 1);
    ToolRun runner = Play(std::string(TIBERON_TEST_DATA_DIR) + "/../../resources/Levels/Runner/routine_2.json --runner --seed 3 --max-seconds 20");
    ASSERT_EQ(runner.status, 0) << runner.err;
    EXPECT_EQ(runner.out, Play(std::string(TIBERON_TEST_DATA_DIR) +
                               "/../../resources/Levels/Runner/routine_2.json --runner --seed 3 --max-seconds 20")
                              .out);
}

TEST(PlayCommand, ALevelWithCommentsPlaysWithoutAWord) {
    // Level 5 of the campaign carries a comment with its title: a play that draws nothing
    // never looks its words up, so it has nothing to warn about.
    ToolRun r = Play(std::string(TIBERON_TEST_DATA_DIR) + "/../../resources/Levels/Preset/Episode1/level_5.json");
    ASSERT_EQ(r.status, 0) << r.err;
    // A warning would leave the exit status at 0, so stderr is checked separately.
    EXPECT_EQ(r.err, "");
}

TEST(PlayCommand, TapsAreAppliedAndTimeRunsOut) {
    ToolRun tapped = Play(Data("taps-level.json") + " --seed 1 --taps " + Data("taps.txt"));
    ASSERT_EQ(tapped.status, 0) << tapped.err;
    // The default of -1 cannot equal the expected count, so a report without the member fails
    // instead of passing by accident.
    EXPECT_EQ(Report(tapped.out).value("touches", -1), 1) << tapped.out;
    ToolRun waiting = Play(Data("broken-link.json") + " --seed 1 --max-seconds 2");
    ASSERT_EQ(waiting.status, 0) << waiting.err;
    const nlohmann::json report = Report(waiting.out);
    EXPECT_EQ(report.value("outcome", ""), "none") << waiting.out;
    // contains has to come first: on a const json object, operator[] with an absent key is
    // undefined behaviour.
    EXPECT_TRUE(report.contains("result") && report["result"].is_null()) << waiting.out;
    // 2 seconds give 120 frames, so the play advances 60 frames for each second of play time.
    EXPECT_EQ(report.value("frames", -1), 120) << waiting.out;
    // A task can be reported as met although the outcome is "none": running out of time does not
    // clear it.
    EXPECT_EQ(report.value("tasks", nlohmann::json()), nlohmann::json::parse(R"([{"type":"pt","value":2,"met":true}])"))
        << waiting.out;
}

TEST(PlayCommand, AHeroWaitingAtAClosedInputKeepsItsBatteryAndSpeed) {
    // The split puts the hero straight onto the closed input (about 1.4 s into the play).
    const auto file = std::filesystem::path(::testing::TempDir()) / ("waits-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[)"
                           R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"o","x":0,"y":2,"nxt":[{"id":3}]},)"
                           R"({"id":3,"t":"pl","x":0,"y":4,"nxt":[{"id":4}]},)"
                           R"({"id":4,"t":"mi","x":0,"y":6,"v":"0","nxt":[{"id":5}]},{"id":5,"t":"e","x":0,"y":10}]}]})";
    // Both calls use the same level and seed and differ only in the time limit, so the two reports
    // show one play at two moments.
    auto report = [&](const char* seconds) {
        ToolRun r = Play(tooltest::Quote(file.string()) + " --seed 1 --max-seconds " + seconds);
        EXPECT_EQ(r.status, 0) << r.err;
        return engine::Json::Parse(r.out).value;
    };
    // The hero arrives at about 1.4 s, so the 2 s report is taken just after that, and the 20
    // seconds between the two reports are spent waiting.
    auto arrived = report("2");
    auto waited = report("22");
    std::filesystem::remove(file);
    EXPECT_EQ(waited["outcome"], "none");
    EXPECT_NEAR(waited["battery"].get<double>(), arrived["battery"].get<double>(), 1.0) << waited.dump();
    // The comparison above would also hold if the battery had drained equally in both reports, so
    // an absolute floor is needed too.
    EXPECT_GT(waited["battery"].get<double>(), 95.0);
    // Speed gained while standing at the input would raise the maximum in the longer run above the
    // one reached on the way there.
    EXPECT_LE(waited["maxSpeed"].get<double>(), arrived["maxSpeed"].get<double>()) << waited.dump();
}

TEST(PlayCommand, BadInputExitsWithStatusTwo) {
    const std::string level = Data("taps-level.json");
    // The cases are an absent level, one that is not JSON, a malformed taps file, taps on a node
    // the level lacks, seconds that are no number, a negative seed, and a flag without a level.
    // Those that test an option use the level that plays to a win above, so only the option can be
    // at fault.
    for (const std::string& args :
         {Data("no-such-level.json"), Data("not-json.json"), level + " --taps " + Data("bad-taps.txt"),
          level + " --taps " + Data("missing-node-taps.txt"), level + " --max-seconds soon", level + " --seed -3",
          std::string("--runner")}) {
        ToolRun r = Play(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
}
}  // namespace
