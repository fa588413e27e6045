// The leaderboards from the outside: a returning player's stored bests are reported at launch
// and shown from the lobby's button; without an account the button says it cannot sign in.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "TraceLines.h"
#include "engine/Preferences.h"

namespace fs = std::filesystem;

namespace {

// Runs the whole game as a program of its own, once for each case, and checks the trace it prints.
// A case fills a data folder with stored bests, writes a config file and a timed input script next
// to it, then looks for its expected lines in that order in the output. The stored bests have to
// be in place before the launch, because the game reports them as soon as it has signed in.
struct LeaderboardsScript {
    const char* name;
    // Extra members for config.json, put in just before its closing brace, so a text that is not
    // empty has to begin with a comma.
    std::string config;
    std::vector<std::string> trace;
};

// Without this GoogleTest would print a failing case's parameter as raw bytes.
void PrintTo(const LeaderboardsScript& c, std::ostream* os) { *os << c.name; }

class LeaderboardsScriptTest : public ::testing::TestWithParam<LeaderboardsScript> {};

TEST_P(LeaderboardsScriptTest, GivesTheExpectedTrace) {
    const auto& c = GetParam();
    // The process id and the case's name keep runs at the same time apart; leftovers under the
    // same name go first.
    const fs::path dir = fs::path(::testing::TempDir()) / ("boards-" + std::to_string(::getpid()) + "-" + c.name);
    fs::remove_all(dir);
    {
        // The store lives only inside this block, so it is gone before the game opens the same
        // folder.
        auto store = engine::Preferences::Open(dir / "data");
        ASSERT_TRUE(store);
        // Bests of the runner's distance, bits and top speed.
        ASSERT_TRUE(store->SetString("Profile.Info", R"({"fd":1,"sc":3,"cc":3,"dc":3,"rts":[)"
                                                     R"({"s":0,"lv":0,"bv":250.5},{"s":0,"lv":0,"bv":12},{"s":0,"lv":0,"bv":7.25}]})"));
    }
    // No catalogue of our other games, so no pop-up stands over the lobby.
    std::ofstream(dir / "config.json") << "{\"promoHost\":\"\"" << c.config << "}";
    // The quit comes 1.5 s after the tap, which leaves the window time to open and be traced.
    std::ofstream(dir / "script.txt") << "11 click LeaderboardsButton\n+1.5 quit\n";
    auto run = testsupport::RunGame("--input " + testsupport::Quote((dir / "script.txt").string()) + " --trace --data-dir " +
                                    testsupport::Quote((dir / "data").string()) + " --config " +
                                    testsupport::Quote((dir / "config.json").string()));
    ASSERT_EQ(run.status, 0) << run.err;
    testsupport::ExpectInOrder(testsupport::TraceLines(run.out), c.trace, run.out);
    fs::remove_all(dir);
}

// A best of 7.25 is expected as 72: the top speed goes in tenths, and 72.5 rounds to the even 72,
// just as 250.5 gives 250.
INSTANTIATE_TEST_SUITE_P(
    Leaderboards, LeaderboardsScriptTest,
    ::testing::Values(
        LeaderboardsScript{"BestsReportedAtLaunchAndShown", "",
                           {R"({"event":"signin","ok":true})", R"({"event":"score","board":"runner_distance","value":250})",
                            R"({"event":"score","board":"runner_bits","value":12})",
                            R"({"event":"score","board":"runner_top_speed","value":72})", R"({"event":"scene","name":"Lobby"})",
                            R"({"event":"window","name":"LeaderboardsWindow","shown":true})"}},
        LeaderboardsScript{"NoAccountGivesTheErrorMessage", R"(,"gameServices":"none")",
                           {R"({"event":"signin","ok":false})", R"({"event":"scene","name":"Lobby"})",
                            R"({"event":"window","name":"MessageDialog","shown":true})"}}),
    [](const ::testing::TestParamInfo<LeaderboardsScript>& info) { return std::string(info.param.name); });

}  // namespace
