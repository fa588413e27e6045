// The ads from the outside: `tiberon --input SCRIPT --trace --config FILE` against loopback
// geolocation and configuration services this test starts, each case a script, the services'
// answers, and the trace lines expected in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TraceLines.h"
#include "engine/web/LoopbackServer.h"

namespace fs = std::filesystem;

namespace {

// One row of the table. The name is more than a label: the test compares it with
// EuFirstLaunchAnsweredNo to choose which npa value to require, so renaming that row changes what
// is checked.
struct AdsScript {
    const char* name;
    std::string geo;       // the geolocation answer ("" with refused: nothing listens)
    bool refused;
    std::string open;      // the window the run starts with
    std::string script;
    std::vector<std::string> trace;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const AdsScript& c, std::ostream* os) { *os << c.name; }

class AdsScriptTest : public ::testing::TestWithParam<AdsScript> {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test processes that run side by side apart, and the counter does
        // the same for cases within one process.
        dir_ = fs::path(::testing::TempDir()) / ("ads-script-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        const AdsScript& c = GetParam();
        // The answer is captured by value, so the handler owns its text. Both handlers are
        // registered before Start().
        server_.server.Get("/json", [geo = c.geo](const httplib::Request&, httplib::Response& res) {
            res.set_content(geo, "application/json");
        });
        // Each row is served the same intervals. InterstitialAtAReload expects them back in its
        // trace as first 3, regular 60 and a current interval of 3.
        server_.server.Get("/cfg/android.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"interstitialFirstInterval":3,"interstitialStartInterval":3,"interstitialRegularInterval":60})",
                            "application/json");
        });
        // A fatal failure here makes GoogleTest skip the test body, so the game is not launched
        // against a server that did not start.
        ASSERT_TRUE(server_.Start());
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    webtest::LoopbackServer server_;
};

TEST_P(AdsScriptTest, GivesTheExpectedTrace) {
    const AdsScript& c = GetParam();
    // A refused row moves only the geolocation host to a closed port. The remote configuration
    // still comes from the running server, so a single service fails at a time.
    const std::string geoHost =
        c.refused ? "http://127.0.0.1:" + std::to_string(webtest::LoopbackServer::ClosedPort()) : server_.url();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the game reads it.
    std::ofstream(dir_ / "config.json") << "{\"geolocationHost\":\"" << geoHost << "\",\"remoteConfigUrl\":\"" << server_.url("/cfg/")
                                        << "\"}";
    // "@/" in a script is the case's own folder, so shots never land in the working folder.
    std::string script = c.script;
    // "@/interstitial.png" becomes the case's folder plus "/interstitial.png". The search restarts
    // from the front after each replacement, so the folder's own path must not contain "@/".
    for (size_t at; (at = script.find("@/")) != std::string::npos;) script.replace(at, 2, dir_.string() + "/");
    std::ofstream(dir_ / "script.txt") << script;
    const fs::path data = dir_ / "data";
    // The data folder lies inside the case's new folder, so no profile is carried over from
    // another case. The fixed seed keeps the run's random choices the same from one run to the
    // next.
    auto run = testsupport::RunGame("--input " + testsupport::Quote((dir_ / "script.txt").string()) + " --trace --seed 5 --config " +
                                    testsupport::Quote((dir_ / "config.json").string()) + " --data-dir " +
                                    testsupport::Quote(data.string()) + " --open " + c.open);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = testsupport::TraceLines(run.out);
    testsupport::ExpectInOrder(lines, c.trace, run.out);

    // Every ad request of the run asks the same way: non-personalised exactly after a No.
    const bool npa = std::string(c.name) == "EuFirstLaunchAnsweredNo";
    // Counted so that the loop below cannot pass simply because the run made no ad request.
    int requests = 0;
    for (const auto& l : lines) {
        if (l.value("event", "") != "ad") continue;
        // The fallback is the opposite of the wanted value, so an ad line of any phase that lacks
        // npa fails instead of slipping through.
        EXPECT_EQ(l.value("npa", !npa), npa) << l.dump();
        requests += l.value("phase", "") == "request";
    }
    EXPECT_GE(requests, 1);
    if (npa) {
        // The game has exited by now, so finding GDPR=0 shows that the No was written to the data
        // folder and not just held in memory.
        auto show = testsupport::RunTool("profile --data-dir " + testsupport::Quote(data.string()) + " show");
        EXPECT_NE(show.out.find("GDPR=0"), std::string::npos) << show.out;
    }
}

// The rows differ in what decides personalisation. A German address opens the consent window, and
// the No there must give npa true. An American address, or no answer at all, counts as outside the
// EU and gives npa false. The banner rect in OutsideTheEu ends at 1770 + 150 = 1920.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdsScriptTest,
    ::testing::Values(
        AdsScript{"EuFirstLaunchAnsweredNo", R"({"countryCode":"DE"})", false, "GDPRWindow",
                  "1.5 click NoButton\n+1.5 click OkButton\n+3 quit\n",
                  {R"({"event":"geo","country":"DE","eu":true})", R"({"event":"window","name":"GDPRWindow","shown":true})",
                   R"({"event":"ads","phase":"init"})", R"({"event":"ad","format":"banner","phase":"request","npa":true})",
                   R"({"event":"window","name":"MessageDialog","shown":true})",
                   R"({"event":"ad","format":"banner","phase":"shown","personalized":false})"}},
        AdsScript{"OutsideTheEu", R"({"countryCode":"US"})", false, "MessageDialog", "1.5 click OkButton\n+3 quit\n",
                  {R"({"event":"geo","country":"US","eu":false})", R"({"event":"ads","phase":"init"})",
                   R"({"event":"ad","format":"banner","phase":"request","npa":false})",
                   R"({"event":"ad","format":"banner","phase":"shown","personalized":true,"rect":[0,1770,1080,150]})"}},
        AdsScript{"GeolocationUnreachable", "", true, "MessageDialog", "1.5 click OkButton\n+3 quit\n",
                  {R"({"event":"geo","country":"","eu":false})", R"({"event":"ads","phase":"init"})",
                   R"({"event":"ad","format":"banner","phase":"request","npa":false})"}},
        AdsScript{"InterstitialAtAReload", R"({"countryCode":"US"})", false, "MessageDialog",
                  "1.5 click OkButton\n8 click ReloadButton\n+1 shot @/interstitial.png\n+0.5 key back\n+5 click AdCloseButton\n+1 quit\n",
                  {R"({"event":"adsConfig","source":"remote","first":3,"regular":60,"interval":3})",
                   R"({"event":"ad","format":"interstitial","phase":"request"})",
                   R"({"event":"ad","format":"interstitial","phase":"loaded"})",
                   R"({"event":"ad","format":"interstitial","phase":"shown"})", R"({"event":"scene","name":"Bench"})",
                   R"({"event":"ad","format":"interstitial","phase":"closed"})"}}),
    [](const ::testing::TestParamInfo<AdsScript>& info) { return std::string(info.param.name); });

TEST(AdsConfigOptionTest, ABadConfigurationFileGivesOneLineAndStatusTwo) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("ads-config-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The list is valid JSON with the wrong outer type, while the other file breaks off in the
    // middle. The third case, missing.json, is deliberately not written.
    std::ofstream(dir / "list.json") << "[1,2]";
    std::ofstream(dir / "broken.json") << "{\"ads\":";
    struct Case {
        std::string file;
        const char* says;
    };
    const Case cases[] = {{(dir / "missing.json").string(), "cannot be read"},
                          {(dir / "list.json").string(), "not a JSON object"},
                          {(dir / "broken.json").string(), "not JSON"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto run = testsupport::RunGame("--config " + testsupport::Quote(c.file) + " --open MessageDialog");
        EXPECT_EQ(run.status, 2);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check.
        EXPECT_EQ(run.err.rfind("tiberon: --config ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Exactly one newline means one complete message line, with no second report or stack of
        // errors after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    fs::remove_all(dir);
}

}  // namespace
