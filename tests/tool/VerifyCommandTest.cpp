// Contract of `tiberon-tool verify [--root DIR]`: one line per listed level and exit 1 on each
// kind of campaign fault (a listed level missing outside an episode under construction, an
// unreadable level, no winning solution, a "best" that misses a task, an idle play that meets
// every task from the fourth level on, two levels with one node graph, a runner routine never
// entered or a join that strands the hero); exit 0 for a sound campaign.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tool/ToolRun.h"

namespace {
namespace fs = std::filesystem;
using tooltest::Quote;
using tooltest::ToolRun;

// A level in which the hero goes left by itself to the end; the right branch holds a slow bit.
// `extra` object nodes before the switch give each level its own node graph. Tasks: at least
// one bit (main), at most one tap. `wide` moves the side paths out (a drawing, not a graph, change).
std::string Level(int extra, const char* start = "l", int wide = 2) {
    const std::string l = std::to_string(-wide), r = std::to_string(wide);
    std::string nodes = "{\"id\":1,\"t\":\"b\",\"x\":0,\"y\":0,\"nxt\":[{\"id\":" + std::to_string(extra ? 10 : 2) + "}]}";
    for (int i = 0; i < extra; ++i)
        nodes += ",{\"id\":" + std::to_string(10 + i) + ",\"t\":\"o\",\"x\":0,\"y\":" + std::to_string(0.5 * (i + 1)) +
                 ",\"nxt\":[{\"id\":" + std::to_string(i + 1 < extra ? 11 + i : 2) + "}]}";
    nodes += std::string(",{\"id\":2,\"t\":\"mc\",\"x\":0,\"y\":3,\"nxt\":[{\"id\":3},{\"id\":4}],\"v\":\"") + start + "\"}";
    nodes += ",{\"id\":3,\"t\":\"t\",\"x\":" + l + ",\"y\":3,\"nxt\":[{\"id\":5}]},{\"id\":5,\"t\":\"e\",\"x\":" + l +
             ",\"y\":8,\"nxt\":[]}";
    nodes += ",{\"id\":4,\"t\":\"t\",\"x\":" + r + ",\"y\":3,\"nxt\":[{\"id\":6}]},{\"id\":6,\"t\":\"e\",\"x\":" + r +
             ",\"y\":8,\"nxt\":[]}";
    return "{\"tsk\":[{\"t\":\"cb\",\"c\":\">=\",\"v\":1},{\"t\":\"tc\",\"c\":\"<=\",\"v\":1}],\"mr\":1,\"rtn\":[{\"id\":1,"
           "\"b\":1,\"nod\":[" + nodes + "],\"dtl\":[],\"enm\":[{\"id\":1,\"t\":\"b\",\"n\":4,\"d\":0,\"p\":0,\"s\":1}]}]}";
}

std::string Routine(const std::string& nodes) {
    return "{\"tsk\":[],\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[" + nodes + "],\"dtl\":[],\"enm\":[]}]}";
}

// A campaign folder: four preset levels in episode 1, an episode 2 under construction with
// one absent level, one strong level, and a runner of a start routine and two more.
class Campaign {
public:
    Campaign() {
        static int counter = 0;
        root = fs::path(::testing::TempDir()) / ("verify-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        fs::create_directories(root / "resources" / "Levels");
        // The game's own skins and templates: the plays build their nodes and characters from them.
        const fs::path game = fs::canonical(fs::path(TIBERON_TEST_DATA_DIR) / ".." / ".." / "resources");
        fs::copy_file(game / "skins.json", root / "resources" / "skins.json");
        fs::create_directory_symlink(game / "Game", root / "resources" / "Game");
        files["resources/Levels/preset.json"] =
            R"({"eps":[{"id":"1","s":"1","p":"Levels/Preset/Episode1","t":"T","lvs":[{"id":"1","p":"level_1"},)"
            R"({"id":"2","p":"level_2"},{"id":"3","p":"level_3"},{"id":"4","p":"level_4"}]},)"
            R"({"id":"2","s":"2","p":"Levels/Preset/Episode2","t":"T","u":1,"lvs":[{"id":"5","p":"level_5"}]}]})";
        files["resources/Levels/strong.json"] =
            R"({"eps":[{"id":"1","s":"6","p":"Levels/Strong/Episode1","t":"T","lvs":[{"id":"1","p":"level_1"}]}]})";
        files["resources/Levels/runner.json"] =
            R"({"id":"1","s":"1","p":"Levels/Runner","t":"T","lvs":[{"id":"1","p":"routine_1"},)"
            R"({"id":"2","p":"routine_2"},{"id":"3","p":"routine_3"}]})";
        for (int i = 1; i <= 4; ++i) {
            files["resources/Levels/Preset/Episode1/level_" + std::to_string(i) + ".json"] = Level(i);
            files["solutions/Levels/Preset/Episode1/level_" + std::to_string(i) + "/main.taps"] = "0.1 1 2\n";
            files["solutions/Levels/Preset/Episode1/level_" + std::to_string(i) + "/best.taps"] = "# right\n0.1 1 2\n";
        }
        files["resources/Levels/Strong/Episode1/level_1.json"] = Level(0);
        files["solutions/Levels/Strong/Episode1/level_1/main.taps"] = "0.1 1 2\n";
        files["resources/Levels/Runner/routine_1.json"] =
            Routine(R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"ue","x":0,"y":4,"nxt":[]})");
        files["resources/Levels/Runner/routine_2.json"] =
            Routine(R"({"id":1,"t":"ub","x":0,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"o","x":0,"y":5,"nxt":[{"id":3}]},)"
                    R"({"id":3,"t":"ue","x":0,"y":10,"nxt":[]})");
        files["resources/Levels/Runner/routine_3.json"] =
            Routine(R"({"id":1,"t":"ub","x":0,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"mc","x":0,"y":3,"nxt":[{"id":3},{"id":4}],"v":"l"},)"
                    R"({"id":3,"t":"t","x":-2,"y":3,"nxt":[{"id":5}]},{"id":4,"t":"t","x":2,"y":3,"nxt":[{"id":5}]},)"
                    R"({"id":5,"t":"ue","x":0,"y":8,"nxt":[]})");
    }
    ~Campaign() { fs::remove_all(root); }

    ToolRun Verify() {
        for (const auto& [path, text] : files) {
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path, std::ios::binary) << text;
        }
        return tooltest::RunTool("verify --root " + Quote(root.string()));
    }

    fs::path root;
    std::map<std::string, std::string> files;  // written by Verify; erase one to leave it out
};

TEST(VerifyCommand, SoundCampaignPassesWithOneLinePerLevel) {
    Campaign c;
    ToolRun r = c.Verify();
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("preset 1: main win [cb tc]; best win [cb tc]; idle win [- tc] - ok\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("preset 5: absent (episode 2 is under construction)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("strong 1: main win [cb tc]; idle win [- tc] - ok\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2 of 2 routines entered - ok\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("5 of 5 listed levels playable, 1 absent in episodes under construction, 8 distinct node graphs"),
              std::string::npos)
        << r.out;
}

TEST(VerifyCommand, EachCampaignFaultFails) {
    const std::string e1 = "resources/Levels/Preset/Episode1/", s1 = "solutions/Levels/Preset/Episode1/";
    struct Case {
        const char* name;
        std::map<std::string, std::string> change;  // empty text: the file is left out
        const char* failure;
    };
    const Case cases[] = {
        {"missing level", {{e1 + "level_2.json", ""}}, "FAIL preset 2: the level file is missing"},
        {"unreadable level", {{e1 + "level_2.json", "{\"tsk\":["}}, "FAIL preset 2: the level does not parse"},
        {"no main routine", {{e1 + "level_2.json", R"({"tsk":[{"t":"cb","c":">","v":1}],"mr":9,"rtn":[]})"}},
         "FAIL preset 2: the level has no main routine"},
        {"main loses", {{s1 + "level_3/main.taps", "0.1 1 2\n0.2 1 2\n"}, {s1 + "level_3/best.taps", ""}},
         "FAIL preset 3: main does not win"},
        {"no solution at all", {{s1 + "level_3/main.taps", ""}, {s1 + "level_3/best.taps", ""}},
         "FAIL preset 3: no solution wins"},
        {"best misses a task", {{s1 + "level_1/best.taps", "0.1 1 2\n0.2 1 2\n0.3 1 2\n"}},
         "FAIL preset 1: best does not meet every task"},
        {"solution names no node", {{s1 + "level_1/best.taps", "0.1 1 77\n"}}, "FAIL preset 1: best cannot be replayed"},
        {"idle meets every task", {{e1 + "level_4.json", Level(4, "r")}}, "FAIL preset 4: the idle play meets every task"},
        {"same graph", {{e1 + "level_3.json", Level(2)}}, "FAIL preset 3: same node graph as preset 2"},
        {"same graph drawn wider", {{e1 + "level_3.json", Level(2, "l", 3)}}, "FAIL preset 3: same node graph as preset 2"},
        {"runner join strands the hero",
         {{"resources/Levels/Runner/routine_2.json",
           Routine(R"({"id":1,"t":"ub","x":0,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"i","x":0,"y":5,"nxt":[{"id":3}]},)"
                   R"({"id":3,"t":"ue","x":0,"y":10,"nxt":[]})")}},
         "FAIL runner: the hero is stuck"},
        {"runner routine with an end", {{"resources/Levels/Runner/routine_3.json",
           Routine(R"({"id":1,"t":"ub","x":0,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"e","x":0,"y":5,"nxt":[]})")}},
         "FAIL runner: the runner play finished at an end node"},
    };
    for (const Case& k : cases) {
        Campaign c;
        for (const auto& [path, text] : k.change)
            if (text.empty())
                c.files.erase(path);
            else
                c.files[path] = text;
        ToolRun r = c.Verify();
        EXPECT_EQ(r.status, 1) << k.name << "\n" << r.out;
        EXPECT_NE(r.out.find(k.failure), std::string::npos) << k.name << "\n" << r.out;
    }
}

TEST(VerifyCommand, BadArgumentsExitTwo) {
    Campaign c;
    EXPECT_EQ(tooltest::RunTool("verify --root " + Quote((c.root / "nowhere").string())).status, 2);
    EXPECT_EQ(tooltest::RunTool("verify --fast").status, 2);
}

}  // namespace
