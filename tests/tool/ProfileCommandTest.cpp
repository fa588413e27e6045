// Contract of `tiberon-tool profile --data-dir DIR show|init|complete LIST LEVEL_ID`: the stored
// records as the game writes them, checkable from outside the game.
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ProgramRun.h"

#include "engine/Preferences.h"

namespace fs = std::filesystem;

namespace {
using Result = testsupport::ProgramRun;

// Gives each test its own folder, named after the process and the test, so tests running side by
// side do not share a store. The tool works on the "data" folder inside it.
class ProfileCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("profile-tool-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left a folder of the same name; its records
        // would otherwise show up in this test.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    Result Tool(const std::string& args) {
        return testsupport::RunTool("profile --data-dir " + testsupport::Quote((dir_ / "data").string()) + " " + args);
    }
    // Returns the value of one record from the output of show. Matching the key together with "="
    // at the start of a line keeps a key from matching a longer one that begins the same way. An
    // absent key gives "<absent>", which differs from a key with an empty value. It relies on each
    // value staying on one line.
    std::string Line(const std::string& out, const std::string& key) {
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
        return "<absent>";
    }
    fs::path dir_;
};
}  // namespace

TEST_F(ProfileCommandTest, InitWritesTheFirstStartRecord) {
    auto init = Tool("init");
    ASSERT_EQ(init.status, 0) << init.err;
    auto show = Tool("show");
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(Line(show.out, "Profile.Info"),
              R"({"fd":1,"ml":"0","sc":3,"cc":3,"dc":3,"th":0,"rn":0,"rl":0,)"
              R"("rts":[{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0}],"su":[]})");
    // Keys come in byte order, one a line.
    std::istringstream in(show.out);
    // Starts empty, which sorts before any key. The comparison is strict, so a key printed twice
    // fails as well as one out of order.
    std::string previous;
    for (std::string line; std::getline(in, line);) {
        std::string key = line.substr(0, line.find('='));
        EXPECT_LT(previous, key);
        previous = key;
    }
}

TEST_F(ProfileCommandTest, CompleteMarksALevelAsAWonRunWould) {
    // There is no init first: complete has to work on an empty folder too.
    auto done = Tool("complete preset 2");
    ASSERT_EQ(done.status, 0) << done.err;
    EXPECT_EQ(done.out, "preset level 2: Completed\n");
    auto show = Tool("show");
    std::string levels = Line(show.out, "Preset.Levels");
    // Only the start of the record is compared, up to the first task of level 2, so later values
    // stay free. Level 1 keeps "s":0, so completing level 2 does not complete the one before it.
    EXPECT_EQ(levels.rfind(R"({"lvl":[{"id":"1","s":0,"tsk":[{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0},{"s":0,"lv":0,"bv":0}]},{"id":"2","s":1,"tsk":[{"s":1,)", 0),
              0u)
        << levels;
    // Completing a preset level must not create the strong list; that record appears only after
    // the next command.
    EXPECT_EQ(Line(show.out, "Strong.Levels"), "<absent>");
    ASSERT_EQ(Tool("complete strong 1").status, 0);
    EXPECT_NE(Line(Tool("show").out, "Strong.Levels").find(R"({"id":"1","s":1,)"), std::string::npos);
}

TEST_F(ProfileCommandTest, BadArgumentsAndUnknownLevels) {
    struct Case { const char* args; int status; };
    // Status 2 is for arguments that do not form a valid command. The last case is well formed but
    // names a level that does not exist, which gives 1.
    const Case cases[] = {{"", 2}, {"frobnicate", 2}, {"complete custom 1", 2}, {"complete preset", 2},
                          {"complete preset 9999", 1}};
    for (const auto& c : cases) {
        auto r = Tool(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_FALSE(r.err.empty()) << c.args;
    }
}

TEST_F(ProfileCommandTest, ShowKeepsEachValueOnItsLine) {
    {
        // The inner block lets go of the store before the tool opens the same folder.
        auto store = engine::Preferences::Open(dir_ / "data");
        ASSERT_TRUE(store);
        store->SetString("Custom.Level1", "{\n\"id\":\"1\",\n\"v\":\"a\\\\b\"}");
    }
    auto show = Tool("show");
    ASSERT_EQ(show.status, 0);
    // The stored value holds two line breaks and two backslashes in a row. Each line break is
    // printed as a backslash and an n, and each backslash is doubled, so the two become four and
    // the record stays on one line.
    EXPECT_EQ(show.out, "Custom.Level1={\\n\"id\":\"1\",\\n\"v\":\"a\\\\\\\\b\"}\n");
}

// The shell ignores XFSZ before exec, and an ignored signal stays ignored in the program it
// starts. A write past the limit then returns an error the tool can report, where the signal would
// have ended the process without a message.
TEST_F(ProfileCommandTest, AFailedSaveIsExitOneWithTheReason) {
    ASSERT_EQ(Tool("init").status, 0);
    const std::string before = Tool("show").out;
    // No file may grow past a few kilobytes: the store can be read but not written.
    const auto r = testsupport::RunProgram(
        "/bin/sh", "-c " + testsupport::Quote("trap '' XFSZ; ulimit -f 8; exec " + testsupport::Quote(TIBERON_TOOL_PATH) +
                                           " profile --data-dir " + testsupport::Quote((dir_ / "data").string()) +
                                           " complete preset 2"));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out.find("Completed"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("could not be saved"), std::string::npos) << r.err;
    EXPECT_EQ(Tool("show").out, before);  // the store is as it was
}

TEST_F(ProfileCommandTest, AFolderInUseIsWaitedForThenRefused) {
    ASSERT_EQ(Tool("init").status, 0);
    {
        // The store has to stay in scope while the tool runs, since holding it is what keeps the
        // folder in use.
        auto game = engine::Preferences::OpenFolder(dir_ / "data");  // a game playing on the folder
        ASSERT_TRUE(game.store);
        auto r = Tool("complete preset 2");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("in use by another process"), std::string::npos) << r.err;
    }
    // The same command succeeds once the block has released the folder, so the refusal above came
    // from the hold and not from the arguments.
    EXPECT_EQ(Tool("complete preset 2").status, 0);
}

TEST_F(ProfileCommandTest, TwoToolsAtOnceBothKeepTheirCompletion) {
    ASSERT_EQ(Tool("init").status, 0);
    const std::string tool = testsupport::Quote(TIBERON_TOOL_PATH) + " profile --data-dir " +
                             testsupport::Quote((dir_ / "data").string());
    // Each "&" starts a tool in the background and $! keeps its process id. wait then returns that
    // tool's own exit status, so the output has one line for each, such as a=0.
    const auto both = testsupport::RunProgram(
        "/bin/sh", "-c " + testsupport::Quote(tool + " complete preset 2 & a=$!; " + tool + " complete preset 3 & b=$!; " +
                                           "wait $a; echo a=$?; wait $b; echo b=$?"));
    EXPECT_NE(both.out.find("a=0"), std::string::npos) << both.out << both.err;
    EXPECT_NE(both.out.find("b=0"), std::string::npos) << both.out << both.err;
    const std::string levels = Line(Tool("show").out, "Preset.Levels");
    // Exit 0 from both is not enough: if both had read the record before either saved, the later
    // save would drop the other's level. Both completions must therefore be in the final record.
    EXPECT_NE(levels.find(R"({"id":"2","s":1,)"), std::string::npos) << levels;
    EXPECT_NE(levels.find(R"({"id":"3","s":1,)"), std::string::npos) << levels;
}

