// The pop-up for one of our other games, the way a returning player meets it over three runs
// on one data folder: closed (it comes back), followed (its page opens and the record keeps
// it), then never again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "TraceLines.h"

namespace fs = std::filesystem;

namespace {

TEST(QuorvexScriptTest, ThePopUpComesEachRunUntilFollowed) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("promo-script-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string data = testsupport::Quote((dir / "data").string());
    ASSERT_EQ(testsupport::RunTool("profile --data-dir " + data + " init").status, 0);
    ASSERT_EQ(testsupport::RunTool("profile --data-dir " + data + " complete preset 1").status, 0);
    // Each call overwrites script.txt and starts the game anew on the same data folder, so the
    // three runs share only what was saved there. The trace on standard output is returned for the
    // checks, and the error output appears only when the exit status is not 0.
    auto run = [&](const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        auto r = testsupport::RunGame("--input " + testsupport::Quote((dir / "script.txt").string()) +
                                      " --trace --seed 2 --data-dir " + data);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    };
    // All three scripts open with these two clicks, so the runs differ only in what they do once
    // the lobby is reached.
    const std::string toLobby = "4 click TouchMask\n+0.3 click SkipButton\n";
    const std::string shown = R"({"event":"window","name":"CrossPromoWindow","shown":true})";

    std::string out = run(toLobby + "+0 click CloseButton\n+1 quit\n");
    testsupport::ExpectInOrder(testsupport::TraceLines(out),
                               {R"({"event":"promo","phase":"loaded","revision":3,"games":3})",
                                R"({"event":"scene","name":"Lobby"})", shown,
                                R"({"event":"window","name":"CrossPromoWindow","shown":false})"},
                               out);
    // Closing the pop-up must not open a page, so no url key may appear anywhere in the first
    // run's trace.
    EXPECT_EQ(out.find("\"url\""), std::string::npos) << out;

    out = run(toLobby + "+0 click PlayButton\n+1 quit\n");
    testsupport::ExpectInOrder(testsupport::TraceLines(out),
                               {shown, R"({"event":"save","key":"Quorvex"})",
                                R"({"event":"url","url":"https://store.tiberon.example/apps/glimmerfold?hl=en"})"},
                               out);
    auto show = testsupport::RunTool("profile --data-dir " + data + " show");
    // The r of 3 is the revision that the first run's trace reported as loaded, and cp now holds
    // the id of the followed game.
    EXPECT_NE(show.out.find(R"({"r":3,"cp":"glimmerfold"})"), std::string::npos) << show.out;

    out = run(toLobby + "+2 quit\n");
    testsupport::ExpectInOrder(testsupport::TraceLines(out), {R"({"event":"scene","name":"Lobby"})"}, out);
    // The ordered check can only prove that lines are present, so the pop-up's absence is checked
    // by searching the whole output.
    EXPECT_EQ(out.find("CrossPromoWindow"), std::string::npos) << out;
    fs::remove_all(dir);
}

}  // namespace
