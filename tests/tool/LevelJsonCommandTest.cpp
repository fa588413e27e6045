// Contract of `tiberon-tool level-json FILE [--shared] [--mirror]`: the writer's text exactly on
// stdout; a file that cannot be read or parsed gives one stderr line naming it, exit 2 and no
// output.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "level/Info.h"
#include "level/LevelInfo.h"
#include "tool/ToolRun.h"

namespace {
using tooltest::Quote;
using tooltest::Slurp;
using tooltest::ToolRun;

// The arguments are appended as they stand, so callers pass each path through Quote themselves and
// may put flags before or after it.
ToolRun RunLevelJson(const std::string& args) { return tooltest::RunTool("level-json " + args); }

std::string Fixture(const std::string& name) { return std::string(TIBERON_TEST_DATA_DIR) + "/levels/" + name; }

// Parses a fixture inside the test process, so the command's output can be compared with what the
// level classes give for the same file.
std::unique_ptr<LevelInfo> Load(const std::string& name) {
    auto level = LevelInfo::Parse(Slurp(Fixture(name)));
    EXPECT_TRUE(level) << name;
    // After a failed parse an empty level is returned, so callers can dereference the result
    // without a check; the EXPECT above has already marked the test as failed.
    return level ? std::move(level) : std::make_unique<LevelInfo>();
}
}  // namespace

TEST(LevelJsonCommandTest, PrintsTheWriterTextExactly) {
    ToolRun r = RunLevelJson(Quote(Fixture("template.json")));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The expected text comes from the editor level, not from parsing the fixture, so
    // template.json and GetEditorLevel() must serialise alike; changing only one of them fails
    // here.
    EXPECT_EQ(r.out, Info::GetEditorLevel()->GetJSON());
    EXPECT_EQ(r.out.back(), '}');  // no newline added

    ToolRun m = RunLevelJson(Quote(Fixture("mirror.json")));
    EXPECT_EQ(m.status, 0) << m.err;
    EXPECT_EQ(m.out, Load("mirror.json")->GetJSON());
}

TEST(LevelJsonCommandTest, SharedLeavesOutTheId) {
    ToolRun r = RunLevelJson(Quote(Fixture("mirror.json")) + " --shared");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Load("mirror.json")->GetSharedJSON());
    // The comparison above would still pass if GetSharedJSON itself kept the id, so the literal
    // member is looked for as well.
    EXPECT_EQ(r.out.find("\"id\":\"m1\""), std::string::npos);
}

TEST(LevelJsonCommandTest, MirrorReplacesEveryRoutineByItsMirroredCopy) {
    auto level = Load("mirror.json");
    // Changes the level in place, so it has to run before GetJSON and GetSharedJSON produce the
    // expected texts below.
    level->CopyRoutines(true);
    ToolRun r = RunLevelJson("--mirror " + Quote(Fixture("mirror.json")));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, level->GetJSON());
    // The flags follow the file here and precede it in the run above, so both positions are
    // covered.
    ToolRun both = RunLevelJson(Quote(Fixture("mirror.json")) + " --mirror --shared");
    EXPECT_EQ(both.out, level->GetSharedJSON());
    // Both sides of the comparisons above go through the same level code and would agree on a
    // shared mistake. This spells out one mirrored node by hand: x is -1.5, link 4 comes before
    // link 3, and v is "r".
    EXPECT_NE(r.out.find(R"({"id":2,"t":"c","x":-1.5,"y":4,"nxt":[{"id":4},{"id":3,"e":"a"}],"v":"r"})"), std::string::npos) << r.out;
}

TEST(LevelJsonCommandTest, UnreadableOrBadFilesFailWithOneLineAndExitTwo) {
    const std::string missing = Fixture("no-such-level.json");
    struct Case { std::string file; const char* mentions; };
    // Each text is only a fragment of the expected message, so the rest of the wording may change.
    // The last case names the fixture folder itself, a path that exists but is no file.
    const Case cases[] = {
        {missing, "cannot read"},
        {Fixture("bad/not-json.txt"), "not valid JSON"},
        {Fixture("bad/empty.json"), "not valid JSON"},
        {Fixture("bad/truncated.json"), "unexpected end of input"},
        {Fixture("bad/array.json"), "not a JSON object"},
        {Fixture("bad"), "directory"},
    };
    for (const auto& c : cases) {
        ToolRun r = RunLevelJson(Quote(c.file));
        EXPECT_EQ(r.status, 2) << c.file;
        EXPECT_EQ(r.out, "") << c.file;
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // On empty text size() - 1 wraps round to npos, which is also what find returns when there
        // is no newline, so the next check would pass on no message at all.
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST(LevelJsonCommandTest, UsageErrorsExitTwo) {
    // No file, a flag without a file, an unknown flag, and two files. The named files exist, so
    // the exit status comes from the arguments and not from a failed read.
    for (const std::string& args : {std::string(""), std::string("--shared"), Quote(Fixture("template.json")) + " --bogus",
                                   Quote(Fixture("template.json")) + " " + Quote(Fixture("mirror.json"))}) {
        ToolRun r = RunLevelJson(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(r.err.find("level-json"), std::string::npos) << r.err;
    }
}

TEST(LevelJsonCommandTest, LevelFilesPastTheLimitsAreRefusedBeforeTheyAreRead) {
    // A file over the size limit (refused from its size alone) and one with too many nodes.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("limits-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // 9 << 20 is 9437184 letters; the 8 characters before them and the 2 after make 9437194 bytes,
    // the number expected in the message below.
    std::ofstream(dir / "big.json") << "{\"pad\":\"" << std::string(9u << 20, 'a') << "\"}";
    std::string nodes;
    // Ids run from 1 to 5001, one node over the limit of 5000. The comma goes before each node but
    // the first, which keeps the list valid JSON, so the node count is what gets refused.
    for (int i = 1; i <= 5001; ++i) nodes += (i > 1 ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + "}";
    std::ofstream(dir / "many.json") << "{\"mr\":1,\"rtn\":[{\"id\":1,\"nod\":[" << nodes << "]}]}";
    const std::pair<const char*, const char*> cases[] = {{"big.json", "level text is too big (9437194 bytes"},
                                                          {"many.json", "routine 1 has 5001 nodes (at most 5000)"}};
    // Each file goes through both commands, four runs in all, so level-json and play have to
    // refuse it with the same text and status.
    for (const auto& [file, mentions] : cases)
        for (const std::string& command : {std::string("level-json "), std::string("play ")}) {
            ToolRun r = tooltest::RunTool(command + Quote((dir / file).string()));
            EXPECT_EQ(r.status, 2) << command << file;
            EXPECT_TRUE(r.out.empty()) << command << file;
            EXPECT_NE(r.err.find(mentions), std::string::npos) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    std::filesystem::remove_all(dir);
}
