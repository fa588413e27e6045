// Replay codes: recordings survive the trip through a code, every shipped solution replays from
// its code to the very same report, and a mistyped code is refused.
#include "runtime/ReplayCode.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "level/LevelInfo.h"
#include "runtime/HeadlessPlay.h"

namespace fs = std::filesystem;

namespace {

// Compares two recordings field by field, the taps in order. The size check has to come before the
// loop, because the loop takes its range from a and indexes b with it.
bool Same(const ReplayCode::Recording& a, const ReplayCode::Recording& b) {
    if (a.list != b.list || a.levelId != b.levelId || a.seed != b.seed || a.taps.size() != b.taps.size()) return false;
    for (size_t i = 0; i < a.taps.size(); ++i)
        if (a.taps[i].frame != b.taps[i].frame || a.taps[i].routineId != b.taps[i].routineId ||
            a.taps[i].nodeId != b.taps[i].nodeId)
            return false;
    return true;
}

TEST(ReplayCodeTest, RecordingsComeBackFromTheirCodes) {
    std::vector<ReplayCode::Tap> many;
    // Builds a long run with rising frames and cycling ids: i = 299 gives frame 11063, routine 3,
    // node 21.
    for (std::uint32_t i = 0; i < 300; ++i) many.push_back({i * 37, 1 + i % 3, 2 + i % 40});
    // The cases sit at the edges of the format: no taps with seed 0, the largest 32-bit seed, two
    // taps on the same frame, a frame above the signed 32-bit range, a routine id that needs more
    // than 16 bits, and a 256-character level id with 300 taps.
    const ReplayCode::Recording cases[] = {
        {ReplayCode::List::Preset, "1", 0, {}},
        {ReplayCode::List::Preset, "12", 7, {{15, 1, 2}, {120, 1, 10}}},
        {ReplayCode::List::Strong, "3", 4294967295u, {{0, 1, 1}, {0, 2, 5}, {4000000000u, 70000, 1}}},
        {ReplayCode::List::Strong, std::string(256, 'x'), 99, many},
    };
    for (const auto& recording : cases) {
        const std::string code = ReplayCode::Encode(recording);
        // Dashes are expected after each group of five symbols, so at indices 5, 11, 17 and so on.
        for (size_t i = 5; i < code.size(); i += 6) EXPECT_EQ(code[i], '-') << code;
        std::string error;
        auto back = ReplayCode::Decode(code, &error);
        // Has to be an ASSERT, since the next line dereferences the result.
        ASSERT_TRUE(back) << error;
        EXPECT_TRUE(Same(*back, recording)) << code;
        // Read as typed: lower case, no dashes, spaces between groups.
        std::string typed;
        // tolower is undefined for negative values, so the character passes through unsigned char
        // first.
        for (char c : code) typed += c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(ReplayCode::Decode(typed));
    }
    // A typical solution stays short enough to read aloud.
    EXPECT_LE(ReplayCode::Encode(cases[1]).size(), 36u);
}

// Tries each position of one valid code twice, once with the symbol replaced and once with it left
// out. Both must be refused, and the replacement must also give an error text.
TEST(ReplayCodeTest, AnyOneCharacterChangedOrLostIsRefused) {
    const std::string code = ReplayCode::Encode({ReplayCode::List::Preset, "7", 3, {{30, 1, 4}, {95, 2, 9}}});
    for (size_t i = 0; i < code.size(); ++i) {
        // Dashes are skipped because a code reads the same without them, so changing one need not
        // make it invalid.
        if (code[i] == '-') continue;
        std::string changed = code;
        // An 'A' becomes 'B' and anything else becomes 'A', so the code really differs at this
        // position.
        changed[i] = code[i] == 'A' ? 'B' : 'A';
        std::string error;
        EXPECT_FALSE(ReplayCode::Decode(changed, &error)) << "position " << i;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(ReplayCode::Decode(code.substr(0, i) + code.substr(i + 1))) << "without position " << i;
    }
    for (const char* bad : {"", "AAAA", "0189!", "AEAAC-1"}) EXPECT_FALSE(ReplayCode::Decode(bad)) << bad;
}

// Every shipped solution, played, recorded, coded, decoded and played again from the code,
// gives the report of the first play.
TEST(ReplayCodeTest, EveryShippedSolutionReplaysFromItsCode) {
    // The solutions folder is a sibling of the resource folder, so both are reached from their
    // common parent.
    const fs::path root = fs::path(TIBERON_RESOURCE_DIR).parent_path();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "solutions")) {
        if (entry.path().extension() != ".taps") continue;
        // The folder of a taps file mirrors the path of its level:
        // solutions/Levels/Preset/Episode1/level_5/main.taps leads to
        // resources/Levels/Preset/Episode1/level_5, and ".json" is added when it is read.
        const fs::path levelFile = root / "resources" / fs::relative(entry.path().parent_path(), root / "solutions");
        std::string error;
        auto text = HeadlessPlay::ReadInputFile(levelFile.string() + ".json", &error);
        ASSERT_TRUE(text) << error;
        std::shared_ptr<LevelInfo> level = LevelInfo::Parse(*text, &error);
        ASSERT_TRUE(level) << error;
        auto tapsText = HeadlessPlay::ReadInputFile(entry.path().string(), &error);
        // Parsing is tried only if the file was read; otherwise the reader's message stays in
        // error for the assert below.
        auto taps = tapsText ? HeadlessPlay::ParseTaps(*tapsText, &error) : std::nullopt;
        ASSERT_TRUE(taps) << entry.path() << ": " << error;

        // A new engine for each solution, declared before both plays so that it outlives them.
        engine::Engine engine;
        HeadlessPlay::Options options;
        options.seed = 11;
        options.visuals = false;
        options.taps = *taps;
        // The list and id only fill the code here. The second play reuses the level already loaded
        // and the seed already in options, so the taps are the part of the decoded recording that
        // this test plays.
        ReplayCode::Recording recording{ReplayCode::List::Preset, level->id.empty() ? "x" : level->id, 11, {}};
        std::string first;
        {
            // The inner block destroys the first play before the second is built on the same
            // engine, so the report and the applied taps are copied out before it ends.
            HeadlessPlay play(level, options);
            play.Run();
            first = play.ReportJSON();
            for (const auto& t : play.appliedTaps())
                recording.taps.push_back({static_cast<std::uint32_t>(t.frame), static_cast<std::uint32_t>(t.routineId),
                                          static_cast<std::uint32_t>(t.nodeId)});
        }
        auto decoded = ReplayCode::Decode(ReplayCode::Encode(recording));
        ASSERT_TRUE(decoded);
        // The taps read from the file must go first, or they would be played along with the
        // decoded ones.
        options.taps.clear();
        for (const auto& t : decoded->taps)
            options.taps.push_back({0.0f, static_cast<int>(t.routineId), static_cast<int>(t.nodeId), t.frame});
        HeadlessPlay again(level, options);
        again.Run();
        // Compares the whole report text, so a difference in any reported value fails.
        EXPECT_EQ(again.ReportJSON(), first) << entry.path();
        ++checked;
    }
    // Without this the test would pass even if the folder held no taps files.
    EXPECT_GT(checked, 0);
}

// Goes through the command-line tool: it makes a code, replays it, compares that with a direct
// play of the same files, then runs commands that must fail.
TEST(ReplayCodeTest, ToolMakesAndPlaysCodesAndRefusesBadOnes) {
    const fs::path root = fs::path(TIBERON_RESOURCE_DIR).parent_path();
    const std::string level = (root / "resources/Levels/Preset/Episode1/level_5.json").string();
    const std::string taps = (root / "solutions/Levels/Preset/Episode1/level_5/main.taps").string();
    auto made = testsupport::RunTool("replay-code " + testsupport::Quote(level) + " " + testsupport::Quote(taps) +
                                     " --seed 4");
    ASSERT_EQ(made.status, 0) << made.err;
    // The code is the first line of the output; with no line break, find gives npos and the whole
    // output is taken.
    const std::string code = made.out.substr(0, made.out.find('\n'));
    auto replayed = testsupport::RunTool("replay " + code);
    auto played = testsupport::RunTool("play " + testsupport::Quote(level) + " --taps " + testsupport::Quote(taps) +
                                       " --seed 4");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    // The replay command was given only the code, so equal output means that level, taps and seed
    // 4 all came out of it.
    EXPECT_EQ(replayed.out, played.out);

    // A well-formed code for a level that does not exist, so the refusal has to come from the
    // level lookup and not from decoding.
    const std::string unknown = ReplayCode::Encode({ReplayCode::List::Strong, "no-such-level", 1, {}});
    struct Case {
        std::string args;
        const char* says;
    };
    // Each command must exit with status 2 and name its reason on the error stream. The first
    // swaps the last symbol of a good code, and the last one leaves out the seed.
    const Case cases[] = {
        {"replay " + code.substr(0, code.size() - 1) + (code.back() == 'A' ? "B" : "A"), "code"},
        {"replay HELLO-WORLD", "code"},
        {"replay " + unknown, "no-such-level"},
        {"replay", "no code"},
        {"replay-code " + testsupport::Quote(TIBERON_TEST_DATA_DIR "/levels/escape.json") + " " +
             testsupport::Quote(taps) + " --seed 1",
         "not a level of the preset or strong catalogue"},
        {"replay-code " + testsupport::Quote(level) + " " + testsupport::Quote(taps), "usage"},
    };
    for (const auto& c : cases) {
        auto r = testsupport::RunTool(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
}

}  // namespace
