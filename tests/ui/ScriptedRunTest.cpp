// The whole game as a black box: `tiberon --input SCRIPT --trace` runs from start-up offscreen,
// the script's taps travel SDL's event queue to the widgets, and standard output carries the
// event trace. Each case is a script, the options around it, the exit status and the trace
// lines expected in that order (other lines may come between them; "t" is left out).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "TraceLines.h"

namespace fs = std::filesystem;
using testsupport::Quote;
using ToolRun = testsupport::ProgramRun;
using testsupport::TraceLines;

namespace {

const std::string kTapLevel = (fs::path(TIBERON_TEST_DATA_DIR) / "levels" / "player" / "tap-switch.json").string();

class ScriptedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::path(::testing::TempDir()) / ("scripted-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Runs the game on `script` (written to a file; "@" in it and in `args` stands for this
    // test's folder).
    ToolRun Run(const std::string& args, std::string script, const std::string& name = "script.txt") const {
        for (size_t at; (at = script.find('@')) != std::string::npos;) script.replace(at, 1, dir_.string());
        std::ofstream(dir_ / name) << script;
        std::string a = args;
        for (size_t at; (at = a.find('@')) != std::string::npos;) a.replace(at, 1, dir_.string());
        return testsupport::RunGame("--input " + Quote(Path(name)) + " " + a);
    }

    fs::path dir_;
};

struct ScriptCase {
    const char* name;
    std::string args;
    std::string script;
    int status;
    std::vector<std::string> trace;  // expected lines, in order
    std::string stderrHas;           // a part of the one problem line, when there is one
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class ScriptCaseTest : public ScriptedRunTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptCaseTest, GivesTheExpectedTraceAndStatus) {
    const ScriptCase& c = GetParam();
    const ToolRun r = Run(c.args + " --trace", c.script);
    EXPECT_EQ(r.status, c.status) << r.err;
    testsupport::ExpectInOrder(TraceLines(r.out), c.trace, r.out);
    if (!c.stderrHas.empty()) {
        // The problem is the last line on stderr, alone on it.
        const std::string last = r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1);
        EXPECT_NE(last.find(c.stderrHas), std::string::npos) << r.err;
        EXPECT_EQ(last.rfind("tiberon: ", 0), 0u) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptCaseTest,
    ::testing::Values(
        ScriptCase{"StartUpToTheIntrosEnd", "", "# the splash, then the whole intro\n12 shot @/end.png\n12 quit\n", 0,
                   {R"({"event":"scene","name":"SplashScreen"})", R"({"event":"scene","name":"Intro"})",
                    R"({"event":"sound","name":"bit_collect"})"}, ""},
        ScriptCase{"ClickOnTheIntrosButtons", "",
                   "4 click TouchMask\n+0.2 click SkipButton\n+0.5 quit\n", 0,
                   {R"({"event":"scene","name":"Intro"})", R"({"event":"sound","name":"tap"})"}, ""},
        ScriptCase{"ScriptThatDoesNotParse", "", "1 tap 10 10\n\n2 drag 1 2 3\n3 quit\n", 2, {}, "line 3: drag takes 5"},
        ScriptCase{"UnknownCommand", "", "# comment\n1 jump\n", 2, {}, "line 2: unknown command \"jump\""},
        ScriptCase{"BadTime", "", "soon tap 1 1\n", 2, {}, "line 1: bad time \"soon\""},
        ScriptCase{"UnknownKey", "", "1 key hyperspace\n", 2, {}, "line 1: unknown key \"hyperspace\""},
        ScriptCase{"ClickOnAMissingName", "", "4 click PlayButton\n30 quit\n", 3,
                   {R"({"event":"scene","name":"Intro"})", R"({"event":"scene","name":"Level"})"}, "line 1: click PlayButton: nothing of that name within 10 s; clickable now: PauseButton"},
        ScriptCase{"OpenWindowOnTheBench", "--open ConfirmDialog key=RateUs_Message kind=rate --lang de",
                   "1.5 click YesButton\n+1 quit\n", 0,
                   {R"({"event":"scene","name":"Bench"})",
                    R"({"event":"window","name":"ConfirmDialog","shown":true,"key":"RateUs_Message"})",
                    R"({"event":"ready","name":"ConfirmDialog"})", R"({"event":"sound","name":"tap"})",
                    R"({"event":"window","name":"ConfirmDialog","shown":false})"}, ""},
        ScriptCase{"ReloadTheBench", "--open MessageDialog", "1.5 click OkButton\n+1 click ReloadButton\n+2 quit\n", 0,
                   {R"({"event":"scene","name":"Bench"})", R"({"event":"window","name":"MessageDialog","shown":true})",
                    R"({"event":"window","name":"MessageDialog","shown":false})",
                    R"({"event":"sound","name":"tap"})", R"({"event":"scene","name":"Bench"})",
                    R"({"event":"window","name":"MessageDialog","shown":true})"}, ""},
        ScriptCase{"ManualWithoutAPage", "--open ManualWindow page=0", "2 key back\n+1 quit\n", 0,
                   {R"({"event":"window","name":"ManualWindow","shown":true})", R"({"event":"manual","page":0,"empty":true})",
                    R"({"event":"window","name":"ManualWindow","shown":false})"}, ""},
        // Page 2's manual condition (node 9, at 650, 1070 on 1080 x 1920) takes the tap through
        // the window's camera view, wherever the house banner comes: before the window or after
        // its page is laid out (and in the very frame it is laid out, below).
        ScriptCase{"ManualPageTakesTaps", "--open ManualWindow page=2", "2 tap 650 1070\n+0.5 quit\n", 0,
                   {R"({"event":"manual","page":2,"empty":false})", R"({"event":"sound","name":"manual_condition"})"}, ""},
        ScriptCase{"ManualPageTakesTapsWithTheBannerBeforeIt", "--open ManualWindow page=2 --seed 32", "2 tap 650 1070\n+0.5 quit\n", 0,
                   {R"({"event":"ad","format":"banner","phase":"shown"})", R"({"event":"manual","page":2,"empty":false})",
                    R"({"event":"sound","name":"manual_condition"})"}, ""},
        ScriptCase{"ManualPageTakesTapsWithTheBannerAfterIt", "--open ManualWindow page=2 --seed 1", "2 tap 650 1070\n+0.5 quit\n", 0,
                   {R"({"event":"manual","page":2,"empty":false})", R"({"event":"ad","format":"banner","phase":"shown"})",
                    R"({"event":"sound","name":"manual_condition"})"}, ""},

        // `click` finds the node by name inside the window and taps where the view draws it,
        // on a phone and on a tablet (another scale of the windows' canvas).
        ScriptCase{"ManualNodeClickedByNameOnAPhone", "--open ManualWindow page=2", "2 click Node9\n+0.5 quit\n", 0,
                   {R"({"event":"manual","page":2,"empty":false})", R"({"event":"sound","name":"manual_condition"})"}, ""},
        ScriptCase{"ManualNodeClickedByNameOnATablet", "--open ManualWindow page=2 --size 1536x2048", "2 click Node9\n+0.5 quit\n", 0,
                   {R"({"event":"manual","page":2,"empty":false})", R"({"event":"sound","name":"manual_condition"})"}, ""},
        ScriptCase{"ManualPageOutOfRange", "--open ManualWindow page=x", "1 quit\n", 2, {}, "page=x: expected a page number"},
        ScriptCase{"UnknownWindow", "--open NoSuchWindow", "1 quit\n", 2, {}, "unknown window NoSuchWindow"},
        ScriptCase{"UnknownWindowKey", "--open MessageDialog colour=red", "1 quit\n", 2, {}, "unknown key colour"},
        ScriptCase{"BadValueForAWindow", "--open MessageDialog kind=huge", "3 quit\n", 2,
                   {R"({"event":"scene","name":"Bench"})"}, "--open MessageDialog: kind=huge: no such kind"},
        // The condition sends the hero right, to a closed input, unless it is tapped first:
        // a tap on its place on screen turns it left, to the end node.
        ScriptCase{"NextComesOnlyAfterTheCountUp", "--play " + kTapLevel + " --seed 7",
                   "1 tap 540 1700\n+0.1 tap 540 978\n+0.5 click NextButton\n+1 quit\n", 0,
                   {R"({"event":"play","phase":"end","outcome":"win"})",
                    R"({"event":"window","name":"TasksWindow","shown":true,"mode":"LevelWin"})",
                    R"({"event":"ready","name":"TasksWindow","widgets":[{"name":"TaskItem1","rect":[100,900,880,150]}]})",
                    R"({"event":"sound","name":"task_counting"})", R"({"event":"sound","name":"task_win"})",
                    R"({"event":"sound","name":"tap"})", R"({"event":"window","name":"TasksWindow","shown":false})",
                    R"({"event":"play","phase":"start","level":"tap-switch"})"}, ""},
        // The level's help bubble: its cloud above the spot with the hand, until a tap lets go.
        ScriptCase{"HelpBubbleUntilATap", "--play " + (fs::path(TIBERON_TEST_DATA_DIR) / "levels" / "player" / "help-bubble.json").string(),
                   "0.5 click Content\n+3 click Cover\n+1 quit\n", 0,
                   {R"({"event":"window","name":"HelpWindow","shown":true})", R"({"event":"help","kind":"t","hand":true,"note":false})",
                    R"({"event":"ready","name":"HelpWindow"})", R"({"event":"window","name":"HelpWindow","shown":false})"}, ""},
        ScriptCase{"PlayWonByTapsAtNodes", "--play " + kTapLevel + " --seed 7", "1 tap 540 1700\n+0.1 tap 540 978\n6 quit\n", 0,
                   {R"({"event":"play","phase":"start","level":"tap-switch","placement":"Level"})",
                    R"({"event":"sound","name":"manual_condition"})",
                    R"({"event":"play","phase":"end","outcome":"win","touches":1})"}, ""}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptedRunTest, AManualPageLaidOutAsTheBannerArrivesTakesTapsWhereTheOthersDo) {
    // With this seed the house banner shows in the very frame the page is laid out.
    const ToolRun r = Run("--open ManualWindow page=2 --trace --seed 135", "2 tap 650 1070\n+0.5 quit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    double banner = -1, page = -2;
    bool tapped = false;
    for (const auto& l : TraceLines(r.out)) {
        if (l.value("event", "") == "ad" && l.value("format", "") == "banner" && l.value("phase", "") == "shown")
            banner = l.value("t", 0.0);
        if (l.value("event", "") == "manual") page = l.value("t", 0.0);
        if (l.value("event", "") == "sound" && l.value("name", "") == "manual_condition") tapped = true;
    }
    ASSERT_EQ(banner, page) << "the seed no longer brings the banner as the page is laid out: pick another\n" << r.out;
    EXPECT_TRUE(tapped) << r.out;
}

TEST_F(ScriptedRunTest, ANewPlayerGoesFromTheIntroIntoLevelOneWhichPlaysByItself) {
    const ToolRun r = Run("--trace --seed 5 --data-dir @/data", "40 quit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = TraceLines(r.out);
    std::vector<std::string> scenes;
    bool ended = false;
    for (const auto& l : lines) {
        if (l.value("event", "") == "scene") scenes.push_back(l.value("name", ""));
        if (l.value("event", "") == "play" && l.value("phase", "") == "end") ended = true;
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "Intro", "Level"})) << r.out;
    EXPECT_TRUE(ended) << "the first level moves without a tap";
    const ToolRun stored = testsupport::RunTool("profile --data-dir " + Quote(Path("data")) + " show");
    ASSERT_EQ(stored.status, 0) << stored.err;
    EXPECT_NE(stored.out.find("\"fd\":1"), std::string::npos) << stored.out;
}

TEST_F(ScriptedRunTest, FastForwardEndsThePlayAsAtNormalSpeed) {
    // The winning tap, then nothing or a speed-up by key or by the HUD's button: the play's end
    // line (its moment too) is the same, since fast-forward only runs more frames per picture.
    const std::string play = "1 tap 540 1700\n+0.1 tap 540 978\n";
    auto endLine = [](const std::string& out) {
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.find("\"phase\":\"end\"") != std::string::npos) return line;
        return std::string();
    };
    const ToolRun plain = Run("--play " + kTapLevel + " --trace --seed 7", play + "8 quit\n");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_NE(endLine(plain.out).find("\"outcome\":\"win\""), std::string::npos) << plain.out;
    for (const char* speedUp : {"+0.1 key 4\n", "+0.1 key 2\n", "+0.1 click SpeedButton\n+0 click SpeedButton\n"}) {
        const ToolRun fast = Run("--play " + kTapLevel + " --trace --seed 7", play + speedUp + "8 quit\n");
        ASSERT_EQ(fast.status, 0) << fast.err;
        EXPECT_EQ(endLine(fast.out), endLine(plain.out)) << speedUp;
    }
}

TEST_F(ScriptedRunTest, APauseStopsPlayTime) {
    // The same four seconds of real time, once with two of them in the pause window.
    const std::string start = "1 tap 540 1700\n";
    const ToolRun plain = Run("--play " + kTapLevel + " --seed 7", start + "5 quit\n");
    const ToolRun paused = Run("--play " + kTapLevel + " --seed 7", start + "2 key back\n4 key back\n5 quit\n");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(paused.status, 0) << paused.err;
    const auto a = nlohmann::json::parse(plain.out, nullptr, false), b = nlohmann::json::parse(paused.out, nullptr, false);
    ASSERT_TRUE(a.is_object() && b.is_object()) << plain.out << paused.out;
    EXPECT_NEAR(a.value("playTime", 0) - b.value("playTime", 0), 2, 1) << plain.out << paused.out;
}

// A returning player (the first run done, two levels won) plays the way a finger would: the lobby,
// a swipe to the second episode and back, the first episode's first level, its preview, a play,
// the way out, and back keys up to the quit question. The lobby first shows the pop-up for one of
// our other games (once a run), which the player closes.
TEST_F(ScriptedRunTest, AReturningPlayerGoesFromTheLobbyToALevelAndBackToTheQuitQuestion) {
    const std::string data = Quote(Path("data"));
    ASSERT_EQ(testsupport::RunTool("profile --data-dir " + data + " init").status, 0);
    ASSERT_EQ(testsupport::RunTool("profile --data-dir " + data + " complete preset 1").status, 0);
    const std::string script =
        "4 click TouchMask\n+0.3 click SkipButton\n+0 click CloseButton\n+0 click PresetButton\n"
        "+1 drag 900 1000 200 1000 0.4\n+1.5 drag 200 1000 900 1000 0.4\n+1.5 click Episode1\n"
        "+0 click Level1\n+0 click PlayButton\n+1 click Content\n+2 click PauseButton\n+0 click ExitButton\n"
        "+1 key back\n+1.5 key back\n+1.5 key back\n+0 click YesButton\n+5 quit\n";
    const ToolRun r = Run("--trace --seed 5 --data-dir " + data, script);
    ASSERT_EQ(r.status, 0) << r.err;
    testsupport::ExpectInOrder(
        TraceLines(r.out),
        {R"({"event":"scene","name":"Intro"})", R"({"event":"scene","name":"Lobby"})",
         R"({"event":"window","name":"CrossPromoWindow","shown":true})",
         R"({"event":"window","name":"CrossPromoWindow","shown":false})",
         R"({"event":"scene","name":"EpisodesList"})", R"({"event":"scene","name":"EpisodeLevels"})",
         R"({"event":"window","name":"TasksWindow","shown":true,"mode":"Preview"})",
         R"({"event":"play","phase":"start","list":"preset","level":"1","placement":"Level"})",
         R"({"event":"scene","name":"Level"})",
         R"({"event":"window","name":"TasksWindow","shown":true,"mode":"Pause"})",
         R"({"event":"scene","name":"EpisodeLevels"})", R"({"event":"scene","name":"EpisodesList"})",
         R"({"event":"scene","name":"Lobby"})",
         R"({"event":"window","name":"ConfirmDialog","shown":true,"key":"QuitGame_Message"})",
         R"({"event":"sound","name":"tap"})"},
        r.out);
    // Yes ends the game at once (the script would go on for 5 s more), the question still up.
    EXPECT_EQ(r.out.find(R"("name":"ConfirmDialog","shown":false)"), std::string::npos) << r.out;
    const auto lines = TraceLines(r.out);
    const auto asked = std::find_if(lines.begin(), lines.end(),
                                    [](const auto& l) { return l.value("key", "") == "QuitGame_Message"; });
    ASSERT_NE(asked, lines.end());
    EXPECT_LT(lines.back().value("t", 0.0) - asked->value("t", 0.0), 2.0) << r.out;
}

TEST_F(ScriptedRunTest, UntouchedPlayHasNoEnd) {
    const ToolRun r = Run("--play " + kTapLevel + " --seed 7 --trace", "1 tap 540 1700\n+0.1 tap 100 1500\n6 quit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("\"phase\":\"end\""), std::string::npos) << r.out;
}

TEST_F(ScriptedRunTest, SameScriptAndSeedGiveTheSameTrace) {
    const std::string script = "4 click TouchMask\n+0.5 click SkipButton\n+1 shot @/a.png\n+0 quit\n";
    const ToolRun first = Run("--trace --seed 42", script);
    const ToolRun second = Run("--trace --seed 42", script);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out);
    const std::string play = "1 tap 540 1700\n+0.1 tap 540 978\n4 quit\n";
    const ToolRun p1 = Run("--play " + kTapLevel + " --trace --seed 3", play);
    const ToolRun p2 = Run("--play " + kTapLevel + " --trace --seed 3", play);
    EXPECT_EQ(p1.out, p2.out);
    EXPECT_NE(p1.out.find("\"outcome\":\"win\""), std::string::npos) << p1.out;
}

TEST_F(ScriptedRunTest, ShotsAreTheFramesAskedFor) {
    const ToolRun r = Run("--size 540x960", "3.5 shot @/splash.png\n5 shot @/intro.png\n5 shot @/again.png\n5 quit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* f : {"splash.png", "intro.png", "again.png"}) EXPECT_TRUE(fs::exists(dir_ / f)) << f;
    // Two shots of one frame are the same picture; a frame a moment earlier is another.
    EXPECT_EQ(testsupport::Slurp(dir_ / "intro.png"), testsupport::Slurp(dir_ / "again.png"));
    EXPECT_NE(testsupport::Slurp(dir_ / "intro.png"), testsupport::Slurp(dir_ / "splash.png"));
    // Frames left undrawn change nothing: the shot of frame 300 is the picture of a run that
    // drew all 300 (--screenshot --at 5).
    const ToolRun skipped = Run("--size 540x960", "4.98333 shot @/skipped.png\n6 quit\n");
    const ToolRun drawn = testsupport::RunGame("--size 540x960 --screenshot " + Quote(Path("drawn.png")) + " --at 5");
    ASSERT_EQ(skipped.status, 0) << skipped.err;
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(testsupport::Slurp(dir_ / "skipped.png"), testsupport::Slurp(dir_ / "drawn.png"));
    const ToolRun bad = Run("", "1 shot /no/such/folder/x.png\n2 quit\n");
    EXPECT_EQ(bad.status, 1) << bad.err;
}

TEST_F(ScriptedRunTest, MaxSecondsEndsAScriptWithoutQuit) {
    const ToolRun r = Run("--trace --max-seconds 2", "1 tap 10 10\n");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string lastScene;
    for (const auto& line : TraceLines(r.out))
        if (line["event"] == "scene") lastScene = line["name"];
    EXPECT_EQ(lastScene, "SplashScreen");  // the intro comes after 3 s
}

TEST_F(ScriptedRunTest, TracingChangesNothingStored) {
    const std::string script = "4 click TouchMask\n+0.5 click SkipButton\n+1 quit\n";
    const ToolRun plain = Run("--seed 5 --data-dir @/plain", script);
    const ToolRun traced = Run("--seed 5 --trace --data-dir @/traced", script);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(traced.status, 0) << traced.err;
    const ToolRun a = testsupport::RunTool("profile --data-dir " + Quote(Path("plain")) + " show");
    const ToolRun b = testsupport::RunTool("profile --data-dir " + Quote(Path("traced")) + " show");
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
}

TEST_F(ScriptedRunTest, ACompletedEpisodesSkinsAreSwipedInTheSkinWindow) {
    for (int level = 1; level <= 16; ++level)
        ASSERT_EQ(testsupport::RunTool("profile --data-dir " + Quote(Path("data")) + " complete preset " + std::to_string(level)).status, 0);
    const ToolRun r = Run("--open SkinWindow level=1 --data-dir " + Quote(Path("data")) + " --trace",
                          "2 drag 800 780 200 780 0.3\n+1 quit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    testsupport::ExpectInOrder(TraceLines(r.out),
                               {R"({"event":"skins","offered":["1","2","6"],"selected":"1"})",
                                R"({"event":"ready","name":"SkinWindow"})", R"({"event":"skin","selected":"2"})"},
                               r.out);
    const ToolRun bad = Run("--open SkinWindow level=9999", "1 quit\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("level=9999: no such campaign level"), std::string::npos) << bad.err;
}

// The strip goes as far as the finger on a tall phone too, where the windows' canvas is matched
// by its width: 400 pixels carry it past half an item (362 units), so the next skin is picked;
// a strip reckoned by the screen's height would stop short at 328 units and snap back.
TEST_F(ScriptedRunTest, ASwipeOfFourHundredPixelsPicksTheNextSkinOnFullHdAndTallPhones) {
    for (int level = 1; level <= 16; ++level)
        ASSERT_EQ(testsupport::RunTool("profile --data-dir " + Quote(Path("data")) + " complete preset " + std::to_string(level)).status, 0);
    struct Case {
        const char* size;
        int y;  // the middle of the skin card on that screen
    } cases[] = {{"1080x1920", 605}, {"1080x2340", 815}};
    for (const Case& c : cases) {
        const std::string y = std::to_string(c.y);
        const ToolRun r = Run(std::string("--open SkinWindow level=1 --size ") + c.size + " --data-dir " + Quote(Path("data")) + " --trace",
                              "2 drag 800 " + y + " 400 " + y + " 0.3\n+1 quit\n");
        EXPECT_EQ(r.status, 0) << c.size << ": " << r.err;
        testsupport::ExpectInOrder(TraceLines(r.out),
                                   {R"({"event":"ready","name":"SkinWindow"})", R"({"event":"skin","selected":"2"})"},
                                   r.out);
    }
}

TEST_F(ScriptedRunTest, BadOptionValuesGiveOneLineAndStatusTwo) {
    for (const char* args : {"--max-seconds 0", "--max-seconds soon", "--seed -1", "--open", "--size 1x1"}) {
        const ToolRun r = Run(args, "1 quit\n");
        EXPECT_EQ(r.status, 2) << args << ": " << r.err;
        EXPECT_EQ(r.err.rfind("tiberon: ", 0), 0u) << args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
    const ToolRun missing = testsupport::RunGame("--input " + Quote(Path("none.txt")));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

}  // namespace
