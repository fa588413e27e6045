// Contract of `tiberon --play FILE ...`: bad arguments or a bad level give one line on stderr and
// exit 2; a screenshot run writes a PNG of the asked size and exits 0; a scripted tap travels
// the pointer path (touch manager, event system, the node's collider) and flips a manual node.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

using GameRun = testsupport::ProgramRun;
using testsupport::Report;
using testsupport::Slurp;

std::string Data(const std::string& name) { return (fs::path(TIBERON_TEST_DATA_DIR) / "levels" / name).string(); }

class LevelPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::path(::testing::TempDir()) / ("level-player-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    GameRun Game(const std::string& args) const {
        return testsupport::RunGame(args, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    }
    std::string Shot() const { return (dir_ / "shot.png").string(); }

    fs::path dir_;
};

struct BadArguments {
    const char* name;
    std::string args;
};

class LevelPlayerBadArgumentsTest : public LevelPlayerTest, public ::testing::WithParamInterface<BadArguments> {};

TEST_P(LevelPlayerBadArgumentsTest, GivesOneLineAndStatusTwo) {
    const GameRun r = Game(GetParam().args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("tiberon --play: ", 0), 0u) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
}

const std::string kLevel = Data("player/tap-switch.json");

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelPlayerBadArgumentsTest,
    ::testing::Values(BadArguments{"NoFile", "--play"}, BadArguments{"UnknownOption", "--play " + kLevel + " --fast"},
                      BadArguments{"ScreenshotWithoutMoment", "--play " + kLevel + " --screenshot x.png"},
                      BadArguments{"MomentWithoutScreenshot", "--play " + kLevel + " --at 3"},
                      BadArguments{"NegativeMoment", "--play " + kLevel + " --screenshot x.png --at -1"},
                      BadArguments{"BadSize", "--play " + kLevel + " --screenshot x.png --at 1 --size 1080by1920"},
                      BadArguments{"TinySize", "--play " + kLevel + " --screenshot x.png --at 1 --size 4x4"},
                      BadArguments{"BadSeed", "--play " + kLevel + " --seed -3"},
                      BadArguments{"EmptyLanguage", "--play " + kLevel + " --lang ''"},
                      BadArguments{"TapsInAWindow", "--play " + kLevel + " --taps " + Data("player/tap-left.txt")},
                      BadArguments{"MissingLevel", "--play " + Data("player/no-such-level.json")},
                      BadArguments{"LevelNotJson", "--play " + Data("runtime/not-json.json") + " --screenshot x.png --at 1"},
                      BadArguments{"TapLineNotParsing", "--play " + kLevel + " --screenshot x.png --at 1 --taps " +
                                                            Data("runtime/bad-taps.txt")},
                      BadArguments{"TapOnMissingNode", "--play " + kLevel + " --screenshot x.png --at 1 --taps " +
                                                           Data("player/tap-missing-node.txt")}),
    [](const ::testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

// Width and height from a PNG's header chunk.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
    auto be = [&](size_t at) {
        return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    return {be(16), be(20)};
}

TEST_F(LevelPlayerTest, ScreenshotIsAPictureOfTheAskedSize) {
    const GameRun r = Game("--play " + kLevel + " --seed 1 --screenshot '" + Shot() + "' --at 1.5 --size 270x480");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PngSize(Slurp(Shot())), std::make_pair(270u, 480u));
    // The report of the play so far comes along.
    EXPECT_EQ(Report(r.out).value("playTime", -1), 2) << r.out;
}

TEST_F(LevelPlayerTest, TheLanguageOptionChangesTheTextsOnly) {
    // The same moment in English twice and once in Russian: only the language tells them apart.
    auto shot = [this](const std::string& lang, const std::string& name) {
        const std::string out = (dir_ / name).string();
        const GameRun r = Game("--play " + kLevel + " --seed 1 --screenshot '" + out + "' --at 0.5 --size 270x480 --lang " + lang);
        EXPECT_EQ(r.status, 0) << r.err;
        return Slurp(out);
    };
    const std::string en = shot("en", "en.png"), again = shot("en", "again.png"), ru = shot("ru", "ru.png");
    ASSERT_FALSE(en.empty());
    EXPECT_EQ(en, again);
    EXPECT_NE(en, ru);
}

TEST_F(LevelPlayerTest, ScriptedTapFlipsTheManualConditionThroughThePointer) {
    // Untouched, the condition sends the hero right, to the closed input: no outcome. A tap on
    // the condition before the hero arrives turns it left, to the end node: a win, one touch.
    const std::string base = "--play " + kLevel + " --seed 7 --size 270x480 --screenshot '" + Shot() + "' --at 6";
    const GameRun untouched = Game(base);
    ASSERT_EQ(untouched.status, 0) << untouched.err;
    EXPECT_EQ(Report(untouched.out).value("outcome", ""), "none") << untouched.out;
    EXPECT_EQ(Report(untouched.out).value("touches", -1), 0) << untouched.out;

    const GameRun tapped = Game(base + " --taps " + Data("player/tap-left.txt"));
    ASSERT_EQ(tapped.status, 0) << tapped.err;
    EXPECT_EQ(Report(tapped.out).value("outcome", ""), "win") << tapped.out;
    EXPECT_EQ(Report(tapped.out).value("touches", -1), 1) << tapped.out;
}

// The frame count of a play's report.
long long Frames(const std::string& report) { return Report(report).value("frames", -1LL); }

TEST_F(LevelPlayerTest, HelpBubbleStaysUpAWhileThenThePlayGoesOn) {
    // Without a window nobody closes the bubble: it stands for a moment (the play paused), then
    // closes by itself and the hero reaches the end. The headless player closes it at once.
    // Paused frames are no frames of play in either, so the bubble's stand adds none.
    const std::string level = Data("player/help-bubble.json");
    const GameRun shown = Game("--play " + level + " --seed 1 --size 108x192 --screenshot '" + Shot() + "' --at 20");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(Report(shown.out).value("outcome", ""), "win") << shown.out;

    const GameRun tool = testsupport::RunTool("play " + level + " --seed 1");
    ASSERT_EQ(tool.status, 0) << tool.err;
    const long long closedAtOnce = Frames(tool.out);
    ASSERT_GT(closedAtOnce, 0);
    EXPECT_LE(Frames(shown.out), closedAtOnce) << shown.out;
}

}  // namespace
