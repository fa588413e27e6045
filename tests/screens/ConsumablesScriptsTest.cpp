// The skip, booster and store windows from the outside: `tiberon --input SCRIPT --trace --open`
// with the house ads, each case a script, the trace lines expected in order and what the
// store holds afterwards. (Test runs reach no geolocation service, so the ads start at once.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TraceLines.h"
#include "engine/Preferences.h"

namespace fs = std::filesystem;

namespace {

struct ConsumablesScript {
    const char* name;
    std::string open;         // the window opened alone on the bench ("" for the game's own start)
    std::string config;       // members of a --config file ("" for none)
    std::string profileInfo;  // a stored "Profile.Info" to start from ("" for a new player)
    std::string script;
    std::vector<std::string> trace;
    std::string storedHas;  // a part of `tiberon-tool profile show` afterwards ("": nothing to check)
    bool runner = false;    // play the assembled runner level instead (`--play FILE --runner`)
    int presetCompleted = 0;  // campaign levels 1..N completed first (15 opens the runner)
};

void PrintTo(const ConsumablesScript& c, std::ostream* os) { *os << c.name; }

class ConsumablesScriptTest : public ::testing::TestWithParam<ConsumablesScript> {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::path(::testing::TempDir()) / ("consumables-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(ConsumablesScriptTest, GivesTheExpectedTraceAndStore) {
    const ConsumablesScript& c = GetParam();
    const fs::path data = dir_ / "data";
    for (int i = 1; i <= c.presetCompleted; ++i) {
        auto done = testsupport::RunTool("profile --data-dir " + testsupport::Quote(data.string()) + " complete preset " +
                                         std::to_string(i));
        ASSERT_EQ(done.status, 0) << done.err;
    }
    if (!c.profileInfo.empty()) {
        auto store = engine::Preferences::Open(data);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetString("Profile.Info", c.profileInfo));
    }
    std::string args = "--input " + testsupport::Quote((dir_ / "script.txt").string()) + " --trace --seed 3";
    // A test play keeps its profile in memory; the game proper keeps it in the data folder.
    if (!c.runner) args += " --data-dir " + testsupport::Quote(data.string());
    if (!c.open.empty()) args += " --open " + c.open;
    if (c.runner) {
        auto level = testsupport::RunTool("runner-level");
        ASSERT_EQ(level.status, 0) << level.err;
        std::ofstream(dir_ / "runner.json") << level.out;
        args += " --play " + testsupport::Quote((dir_ / "runner.json").string()) + " --runner";
    }
    if (!c.config.empty()) {
        std::ofstream(dir_ / "config.json") << "{" << c.config << "}";
        args += " --config " + testsupport::Quote((dir_ / "config.json").string());
    }
    std::ofstream(dir_ / "script.txt") << c.script;
    auto run = testsupport::RunGame(args);
    ASSERT_EQ(run.status, 0) << run.err;
    testsupport::ExpectInOrder(testsupport::TraceLines(run.out), c.trace, run.out);
    auto show = testsupport::RunTool("profile --data-dir " + testsupport::Quote(data.string()) + " show");
    EXPECT_NE(show.out.find(c.storedHas), std::string::npos) << show.out;
}

INSTANTIATE_TEST_SUITE_P(
    Consumables, ConsumablesScriptTest,
    ::testing::Values(
        ConsumablesScript{"SkipEarnedInTheStore", "StoreWindow", "", "",
                          "1.5 click SkipsAdsButton\n21 click AdCloseButton\n+1 click OkButton\n+0.5 quit\n",
                          {R"({"event":"window","name":"StoreWindow","shown":true})",
                           R"({"event":"text","window":"StoreWindow","key":"SkipWindow_LoadingAds"})",
                           R"({"event":"ad","format":"rewarded","phase":"shown"})", R"({"event":"ad","format":"rewarded","phase":"rewarded"})",
                           R"({"event":"text","window":"StoreWindow","key":"SkipWindow_SkipsCount_Many","args":["4","skips"]})",
                           R"({"event":"ad","format":"rewarded","phase":"closed"})",
                           R"({"event":"text","window":"StoreWindow","key":"GotSkips_Message","args":["1","skip"]})",
                           R"({"event":"window","name":"MessageDialog","shown":true})"},
                          R"("sc":4)"},
        ConsumablesScript{"AdClosedEarly", "StoreWindow", "", "", "1.5 click ChargesAdsButton\n+0.5 click AdCloseButton\n+1 quit\n",
                          {R"({"event":"ad","format":"rewarded","phase":"shown"})", R"({"event":"ad","format":"rewarded","phase":"closed"})",
                           R"({"event":"text","window":"StoreWindow","key":"ChargeWindow_ErrorViewingAds"})",
                           R"({"event":"window","name":"MessageDialog","shown":true})"},
                          ""},
        ConsumablesScript{"NoFill", "StoreWindow", R"("houseAds":{"rewarded":0})", "", "1.5 click DebuggersAdsButton\n+4 quit\n",
                          {R"({"event":"ad","format":"rewarded","phase":"failed"})", R"({"event":"window","name":"WaitingWindow","shown":false})",
                           R"({"event":"text","window":"StoreWindow","key":"DebuggerWindow_ErrorLoadingAds"})",
                           R"({"event":"window","name":"MessageDialog","shown":true})"},
                          ""},
        ConsumablesScript{"LockedLevelWithThreeSkipsPressedTwice", "SkipWindow level=4", "", "",
                          "1.5 tap 540 1210\n+0.05 tap 540 1210\n+3 quit\n",
                          {R"({"event":"window","name":"SkipWindow","shown":true,"required":3,"messageKey":"SkipWindow_SkipLevel_Many"})",
                           R"({"event":"text","window":"SkipWindow","key":"SkipWindow_SkipsCount_Many","args":["3","skips"]})",
                           R"({"event":"save","key":"Profile.Info"})", R"({"event":"scene"})"},
                          R"("sc":0)"},
        ConsumablesScript{"NoDebuggerToTheStoreEarnAndUse", "BoosterWindow kind=Debugger", "", R"({"fd":1,"sc":3,"cc":3,"dc":0})",
                          "1.5 click YesButton\n+1 click DebuggersAdsButton\n22 click AdCloseButton\n+1 click OkButton\n+0.5 click CloseButton\n"
                          "+1 click YesButton\n+0.5 quit\n",
                          {R"({"event":"window","name":"BoosterWindow","shown":true,"kind":"Debugger"})",
                           R"({"event":"text","window":"BoosterWindow","key":"BoosterRespawn_Message_Empty"})",
                           R"({"event":"window","name":"StoreWindow","shown":true})",
                           R"({"event":"text","window":"BoosterWindow","key":"BoosterRespawn_Message","args":["1","debugger"]})",
                           R"({"event":"bench","answer":"yes"})"},
                          R"("dc":1)"},
        // A returning player closes the lobby's pop-up for one of our other games, then earns a
        // skip in the store opened from the lobby.
        ConsumablesScript{"SkipEarnedFromTheLobbysStore", "", "", R"({"fd":1})",
                          "10 click CloseButton\n+1 click StoreButton\n+1.5 click SkipsAdsButton\n+20 click AdCloseButton\n+1 click OkButton\n+0.5 quit\n",
                          {R"({"event":"scene","name":"Lobby"})", R"({"event":"window","name":"StoreWindow","shown":true})",
                           R"({"event":"ad","format":"rewarded","phase":"rewarded"})",
                           R"({"event":"text","window":"StoreWindow","key":"GotSkips_Message","args":["1","skip"]})"},
                          R"("sc":4)"},
        // The runner's battery runs dry: the booster window offers a charge, and yes uses one (so
        // the play goes on: no end line).
        ConsumablesScript{"RunnerLossUsesACharge", "", "", "", "1 tap 540 960\n37.5 click YesButton\n+1 quit\n",
                          {R"({"event":"play","phase":"start","list":"file","placement":"Runner"})",
                           R"({"event":"window","name":"BoosterWindow","shown":true,"kind":"Charge"})",
                           R"({"event":"text","window":"BoosterWindow","key":"BoosterRefill_Message","args":["3","charges"]})",
                           R"({"event":"text","window":"BoosterWindow","key":"BoosterRefill_Message","args":["2","charges"]})",
                           R"({"event":"window","name":"BoosterWindow","shown":false})"},
                          "", true},
        // From the lobby's runner with no charge left: the store earns one and the booster uses it.
        ConsumablesScript{"RunnerLossWithoutAChargeEarnsOneInTheStore", "", "", R"({"fd":1,"sc":3,"cc":0,"dc":3})",
                          "10 click CloseButton\n+1 click RunnerButton\n+2 click PlayButton\n+3 tap 540 960\n56 click YesButton\n"
                          "+1 click ChargesAdsButton\n+17 click AdCloseButton\n+1 click OkButton\n+0.5 click CloseButton\n"
                          "+1 click YesButton\n+2 quit\n",
                          // The run goes on with the charge: its play has not ended.
                          {R"({"event":"scene","name":"Lobby"})", R"({"event":"play","phase":"start","list":"runner"})",
                           R"({"event":"window","name":"BoosterWindow","shown":true,"kind":"Charge"})",
                           R"({"event":"text","window":"BoosterWindow","key":"BoosterRefill_Message_Empty"})",
                           R"({"event":"window","name":"StoreWindow","shown":true})",
                           R"({"event":"ad","format":"rewarded","phase":"rewarded"})",
                           R"({"event":"text","window":"BoosterWindow","key":"BoosterRefill_Message","args":["1","charge"]})",
                           R"({"event":"window","name":"StoreWindow","shown":false})",
                           R"({"event":"window","name":"BoosterWindow","shown":false})"},
                          R"("cc":0)", false, 16}),
    [](const ::testing::TestParamInfo<ConsumablesScript>& info) { return std::string(info.param.name); });

}  // namespace
