// The check before a test play: one table of small main routines and the lines each must give,
// and the tool's contract on files.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/LevelLint.h"
#include "level/LevelInfo.h"
#include "level/LevelTestUtil.h"
#include "tool/ToolRun.h"

namespace {

// A level whose main routine holds the given nodes (and waves), begin node 1.
std::string Level(const std::string& nodes, const std::string& waves = "") {
    // The routine's id equals "mr", which makes it the main one, and "b" is fixed at 1, so nodes
    // has to include begin node 1. Both arguments are pasted in as raw list contents.
    return R"({"mr":1,"rtn":[{"id":1,"b":1,"nod":[)" + nodes + R"(],"enm":[)" + waves + "]}]}";
}

// Builds one node as JSON text. extra goes in raw after the type, so it has to start with its own
// comma. A link to 0 stands for an open link, as no node here has id 0: N(2, "e", {0}) gives
// {"id":2,"t":"e","nxt":[{"id":0,"e":"a"}]}.
std::string N(int id, const std::string& type, const std::vector<int>& links, const std::string& extra = "") {
    std::string s = "{\"id\":" + std::to_string(id) + ",\"t\":\"" + type + "\"" + extra + ",\"nxt\":[";
    for (size_t i = 0; i < links.size(); ++i) s += (i ? "," : "") + std::string("{\"id\":") + std::to_string(links[i]) + ",\"e\":\"a\"}";
    return s + "]}";
}

// Keeps only the text of each problem, in the order Check returned them, so comparing the result
// tests order as well as content.
std::vector<std::string> Lines(const std::string& text) {
    auto level = leveltest::MustParse(text);
    std::vector<std::string> out;
    for (const auto& p : LevelLint::Check(*level)) out.push_back(p.line);
    return out;
}

// lines is the full expected output in order; an empty list means the level must give no problem.
struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(LevelLintTest, EachSmallLevelGivesItsLines) {
    // Kinds come out as no-begin, unreachable, dead ends or loops, then dangling targets. In the
    // kind order case node 5 is listed first, so it precedes 4; its open link goes unreported
    // because it is unreachable, yet its target 8 is still named. Without a begin, only targets
    // are checked. The last number of a dead-end line is not the linked id: a link to 7 still
    // gives 0. For "9,4,3,x", 9 names no node, 4 is a "t", 3 passes and x gives no line.
    const std::vector<Case> cases = {
        {"begin to end", Level(N(1, "b", {2}) + "," + N(2, "e", {})), {}},
        {"no main routine", R"({"mr":5,"rtn":[{"id":1,"b":1,"nod":[]}]})", {"no-begin"}},
        {"begin id names no node", R"({"mr":1,"rtn":[{"id":1,"b":9,"nod":[)" + N(2, "e", {}) + "]}]}", {"no-begin"}},
        {"begin id names an end", R"({"mr":1,"rtn":[{"id":1,"b":2,"nod":[)" + N(2, "e", {}) + "]}]}", {"no-begin"}},
        {"a lone begin", Level(N(1, "b", {0})), {"dead-end 1 0"}},
        {"link naming no node is a dead end", Level(N(1, "b", {7})), {"dead-end 1 0"}},
        {"unreachable steps but not bends",
         Level(N(1, "b", {2}) + "," + N(2, "e", {}) + "," + N(3, "o", {2}) + "," + N(4, "t", {2}) + "," + N(5, "p", {2}) + "," +
               N(6, "j", {2})),
         {"unreachable 3"}},
        {"an unreachable node's own dead end is not reported",
         Level(N(1, "b", {2}) + "," + N(2, "e", {}) + "," + N(3, "o", {0})), {"unreachable 3"}},
        {"condition with one branch open, in link order",
         Level(N(1, "b", {2}) + "," + N(2, "c", {0, 3}) + "," + N(3, "e", {})), {"dead-end 2 0"}},
        {"a loop whose exit reaches the end is fine",
         Level(N(1, "b", {2}) + "," + N(2, "l", {3, 4}) + "," + N(3, "t", {2}) + "," + N(4, "e", {})), {}},
        {"cycle with no way out, named without its bends",
         Level(N(1, "b", {2}) + "," + N(2, "o", {3}) + "," + N(3, "t", {4}) + "," + N(4, "a", {2}, ",\"k\":\"su\",\"v\":\"2\"") +
               "," + N(5, "e", {})),
         {"unreachable 5", "no-exit-loop 2,4"}},
        {"a cycle of bends alone is named by its bends", Level(N(1, "b", {2}) + "," + N(2, "t", {3}) + "," + N(3, "t", {2})),
         {"no-exit-loop 2,3"}},
        {"a node looping onto itself", Level(N(1, "b", {2}) + "," + N(2, "o", {2})), {"no-exit-loop 2"}},
        {"a union end is a way out",
         Level(N(1, "b", {2}) + "," + N(2, "mc", {2, 3}) + "," + N(3, "ue", {})), {}},
        {"an unreachable cycle is only unreachable",
         Level(N(1, "b", {2}) + "," + N(2, "e", {}) + "," + N(3, "o", {4}) + "," + N(4, "o", {3})),
         {"unreachable 3", "unreachable 4"}},
        {"switch targets: no node, not switchable, good ones",
         Level(N(1, "b", {2}) + "," + N(2, "a", {3}, ",\"k\":\"sw\",\"v\":\"9,4,3,x\"") + "," + N(3, "c", {5, 5}) + "," +
               N(4, "t", {5}) + "," + N(5, "e", {})),
         {"dangling-target 2 9", "dangling-target 2 4"}},
        {"a turn as switch target is dangling",
         Level(N(1, "b", {2}) + "," + N(2, "a", {3}, ",\"k\":\"sw\",\"v\":\"3\"") + "," + N(3, "t", {4}) + "," + N(4, "e", {})),
         {"dangling-target 2 3"}},
        {"emit wave ids name waves",
         Level(N(1, "b", {2}) + "," + N(2, "a", {3}, ",\"k\":\"ew\",\"v\":\"1,2\"") + "," + N(3, "e", {}),
               R"({"id":1,"t":"b","n":1,"d":0,"p":0,"s":0})"),
         {"dangling-target 2 2"}},
        {"other action kinds keep their value", Level(N(1, "b", {2}) + "," + N(2, "a", {3}, ",\"k\":\"su\",\"v\":\"9\"") + "," + N(3, "e", {})),
         {}},
        {"kind order beats node order",
         Level(N(5, "a", {0}, ",\"k\":\"sw\",\"v\":\"8\"") + "," + N(1, "b", {3}) + "," + N(3, "o", {0}) + "," + N(4, "o", {3})),
         {"unreachable 5", "unreachable 4", "dead-end 3 0", "dangling-target 5 8"}},
        {"no begin still checks targets",
         R"({"mr":1,"rtn":[{"id":1,"b":0,"nod":[)" + N(2, "a", {0}, ",\"k\":\"ew\",\"v\":\"3\"") + "]}]}",
         {"no-begin", "dangling-target 2 3"}},
    };
    // EXPECT carries on after a mismatch, so one run shows every failing row, told apart by its
    // name.
    for (const auto& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.name;
}

TEST(LevelLintTest, ProblemsNameTheNodesToFlash) {
    // Node 1 leads into 2 and 3, which link to each other, so end node 4 is never reached: one
    // unreachable node and one loop.
    auto level = leveltest::MustParse(Level(N(1, "b", {2}) + "," + N(2, "o", {3}) + "," + N(3, "o", {2}) + "," + N(4, "e", {})));
    auto problems = LevelLint::Check(*level);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].kind, LevelLint::Kind::Unreachable);
    EXPECT_EQ(problems[0].nodeIds, std::vector<int>{4});
    EXPECT_EQ(problems[1].kind, LevelLint::Kind::NoExitLoop);
    EXPECT_EQ(problems[1].nodeIds, (std::vector<int>{2, 3}));
}

TEST(LevelLintTest, ALongChainDoesNotExhaustTheStack) {
    std::string nodes = N(1, "b", {2});
    const int n = 4000;
    for (int i = 2; i < n; ++i) nodes += "," + N(i, "o", {i + 1});
    // Closes the chain back to 2, making one loop of 3999 nodes; a walk that recursed per node
    // would go thousands of calls deep.
    nodes += "," + N(n, "o", {2});
    auto lines = Lines(Level(nodes));
    ASSERT_EQ(lines.size(), 1u);
    // rfind limited to position 0 tests for a prefix; the comma after 4 keeps an id such as 40
    // from matching.
    EXPECT_EQ(lines[0].rfind("no-exit-loop 2,3,4,", 0), 0u);
}

TEST(LevelLintTest, ToolPrintsTheLinesAndExitsByWhatItFound) {
    // A folder of this process's own: runs of the suite side by side must not share files.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("lint-tool-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& text) {
        // The unnamed stream dies at the end of this statement, which flushes and closes the file
        // before the tool reads it.
        std::ofstream(dir / name, std::ios::binary) << text;
        return tooltest::Quote((dir / name).string());
    };
    const std::string good = write("good.json", Level(N(1, "b", {2}) + "," + N(2, "e", {})));
    const std::string bad = write("bad.json", Level(N(1, "b", {0}) + "," + N(2, "e", {})));
    const std::string broken = write("broken.json", "{\"mr\":");

    auto r = tooltest::RunTool("lint " + good);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    r = tooltest::RunTool("lint " + bad);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "unreachable 2\ndead-end 1 0\n");
    // Input that cannot be checked: cut-off JSON, a missing file, a folder, no argument, an
    // unknown option after a good file. Status 2 keeps these apart from 1, which means problems
    // were found.
    for (const std::string& args : {broken, tooltest::Quote((dir / "missing.json").string()), tooltest::Quote(dir.string()),
                                    std::string(), good + " --what"}) {
        r = tooltest::RunTool("lint " + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
    // Reached even after failed checks, because those above are EXPECT and do not return.
    std::filesystem::remove_all(dir);
}

}  // namespace
