// Replays from the outside, the way a player meets them: `tiberon --input SCRIPT --trace` on a
// new player's first level (it starts by itself and is won without a tap), read from the trace.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "TraceLines.h"

namespace fs = std::filesystem;

namespace {

class ReplayScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::path(::testing::TempDir()) / ("replays-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A first run of the game (a data folder of its own) following `script`.
    std::vector<nlohmann::ordered_json> Run(const std::string& script, const std::string& name) {
        std::ofstream(dir_ / (name + ".txt")) << script;
        auto run = testsupport::RunGame("--input " + testsupport::Quote((dir_ / (name + ".txt")).string()) +
                                        " --trace --seed 3 --data-dir " + testsupport::Quote((dir_ / name).string()));
        EXPECT_EQ(run.status, 0) << run.err;
        out_ = run.out;
        return testsupport::TraceLines(run.out);
    }
    // The play events of a run (start and end lines), in order.
    static std::vector<nlohmann::ordered_json> Plays(const std::vector<nlohmann::ordered_json>& lines) {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& l : lines)
            if (l.value("event", "") == "play") out.push_back(l);
        return out;
    }
    // The fields of a play's end as `tiberon-tool play` reports them.
    static nlohmann::ordered_json Report(nlohmann::ordered_json end) {
        end.erase("event");
        end.erase("phase");
        end.erase("watch");
        return end;
    }

    fs::path dir_;
    std::string out_;
};

TEST_F(ReplayScriptTest, ShareTracesACodeTheToolReplaysAndWatchPlaysTheWinAgain) {
    const auto lines = Run("22 click ShareButton\n+1 key back\n+1 click WatchButton\n+12 quit\n", "share");
    std::string code;
    for (const auto& l : lines)
        if (l.value("event", "") == "replay") code = l.value("code", "");
    ASSERT_FALSE(code.empty()) << out_;
    // The code shows in a notice with the clipboard's icon.
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"replay"})", R"({"event":"window","name":"MessageDialog","shown":true,"kind":"clipboard"})"},
                               out_);
    const auto plays = Plays(lines);
    ASSERT_EQ(plays.size(), 4u) << out_;
    const nlohmann::ordered_json played = Report(plays[1]);
    EXPECT_EQ(played.value("outcome", ""), "win");

    // The code is one the tool takes, and it gives the play's own report.
    auto replayed = testsupport::RunTool("replay " + code);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(nlohmann::ordered_json::parse(replayed.out), played);

    // The watch: the same level from the start, to the same end, and the tasks window again;
    // nothing is stored while it plays.
    EXPECT_TRUE(plays[2].value("watch", false));
    EXPECT_EQ(plays[2].value("level", ""), "1");
    EXPECT_TRUE(plays[3].value("watch", false));
    EXPECT_EQ(Report(plays[3]), played);
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"play","phase":"end","watch":true})",
                                R"({"event":"window","name":"TasksWindow","shown":true,"mode":"LevelWin"})"},
                               out_);
    bool watching = false;
    for (const auto& l : lines) {
        if (l.value("event", "") == "play") watching = l.value("watch", false) && l.value("phase", "") == "start";
        if (watching) {
            EXPECT_NE(l.value("event", ""), "save") << l.dump();
        }
    }
}

TEST_F(ReplayScriptTest, AReturningPlayerWatchesAnUnreachedLevelFromACodeAndGainsNothing) {
    // A code of level 15, far past a new player's reach.
    const fs::path root = fs::path(TIBERON_RESOURCE_DIR).parent_path();
    auto made = testsupport::RunTool("replay-code " + testsupport::Quote((root / "resources/Levels/Preset/Episode1/level_15.json").string()) +
                                     " " + testsupport::Quote((root / "solutions/Levels/Preset/Episode1/level_15/best.taps").string()) +
                                     " --seed 7");
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string code = made.out.substr(0, made.out.find('\n'));
    const auto played = nlohmann::ordered_json::parse(testsupport::RunTool("replay " + code).out);

    Run("20 quit\n", "player");  // the first run: level 1, won
    std::ofstream(dir_ / "config.json") << R"({"promoHost":""})";
    // Clearing the bad code: backspaces in the focused field.
    std::string clear;
    for (int i = 0; i < 11; ++i) clear += "+0.05 key backspace\n";
    const std::string lobby = "9 click EnterCodeButton\n+1 click CodeField\n+0.2 type HELLO-WORLD\n+0.2 click WatchButton\n+0.5 click CodeField\n" + clear +
                              "+0.2 type " + code + "\n+0.2 key return\n+25 click ExitButton\n+3 quit\n";
    std::ofstream(dir_ / "lobby.txt") << lobby;
    auto run = testsupport::RunGame("--input " + testsupport::Quote((dir_ / "lobby.txt").string()) + " --trace --seed 3 --data-dir " +
                                    testsupport::Quote((dir_ / "player").string()) + " --config " +
                                    testsupport::Quote((dir_ / "config.json").string()));
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const auto lines = testsupport::TraceLines(run.out);
    const auto plays = Plays(lines);
    // The bad code played nothing; the good one was watched to the tool's end.
    ASSERT_EQ(plays.size(), 2u) << run.out;
    EXPECT_EQ(plays[0].value("level", ""), "15");
    EXPECT_TRUE(plays[0].value("watch", false));
    EXPECT_EQ(Report(plays[1]), played);
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"scene","name":"Lobby"})", R"({"event":"window","name":"EnterCodeWindow","shown":true})",
                                R"({"event":"scene","name":"Level"})", R"({"event":"window","name":"TasksWindow","mode":"LevelWin"})",
                                R"({"event":"scene","name":"Lobby"})"},
                               run.out);
    // Watching stored nothing.
    for (const auto& l : lines) {
        if (l.value("event", "") != "save") continue;
        const std::string key = l.value("key", "");
        EXPECT_TRUE(key == "Quorvex" || key == "PlaySpeed") << l.dump();
    }
    // After the watch the level stays out of reach: the tasks window offers no way into it.
    std::ofstream(dir_ / "next.txt") << "9 click EnterCodeButton\n+1 click CodeField\n+0.2 type " + code + "\n+0.2 key return\n+25 click NextButton\n";
    auto next = testsupport::RunGame("--input " + testsupport::Quote((dir_ / "next.txt").string()) + " --seed 3 --data-dir " +
                                     testsupport::Quote((dir_ / "player").string()) + " --config " +
                                     testsupport::Quote((dir_ / "config.json").string()));
    EXPECT_EQ(next.status, 3) << next.err;
    EXPECT_NE(next.err.find("WatchButton"), std::string::npos) << next.err;
    EXPECT_EQ(next.err.find("ReplayButton"), std::string::npos) << next.err;
}

TEST_F(ReplayScriptTest, FastForwardEndsThePlayAsAtOneTimes) {
    const auto plain = Plays(Run("30 quit\n", "plain"));
    const auto fastLines = Run("11 key 4\n+20 quit\n", "fast");
    // The key landed during the play (the speed is kept as a setting).
    testsupport::ExpectInOrder(fastLines,
                               {R"({"event":"play","phase":"start"})", R"({"event":"save","key":"PlaySpeed"})",
                                R"({"event":"play","phase":"end"})"},
                               out_);
    const auto fast = Plays(fastLines);
    ASSERT_EQ(plain.size(), 2u) << out_;
    ASSERT_EQ(fast.size(), 2u) << out_;
    EXPECT_EQ(Report(fast[1]), Report(plain[1]));
}

}  // namespace
