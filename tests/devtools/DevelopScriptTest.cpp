// The developer window from the outside: `tiberon --developer --input SCRIPT --trace`, the way a
// developer meets it (the window at the intro, the corner button in the next scenes), the
// export's folder in the trace and its archive listed with libzip.
#include <zip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TraceLines.h"
#include "engine/platform/UrlOpener.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ArchiveNames(const fs::path& archive) {
    std::vector<std::string> names;
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        if (const char* name = zip_get_name(zip, i, 0)) names.emplace_back(name);
    zip_close(zip);
    return names;
}

class DevelopScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::path(::testing::TempDir()) / ("develop-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<nlohmann::ordered_json> Run(const std::string& script, const std::string& extra = "--developer") {
        std::ofstream(dir_ / "script.txt") << script;
        auto run = testsupport::RunGame("--input " + testsupport::Quote((dir_ / "script.txt").string()) +
                                        " --trace --seed 3 --data-dir " + testsupport::Quote((dir_ / "data").string()) +
                                        " " + extra);
        EXPECT_EQ(run.status, 0) << run.err;
        out_ = run.out;
        return testsupport::TraceLines(run.out);
    }
    static int Count(const std::vector<nlohmann::ordered_json>& lines, const std::string& event) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const auto& l) { return l.value("event", "") == event; }));
    }

    fs::path dir_;
    std::string out_;
};

TEST_F(DevelopScriptTest, TheWindowOpensAtTheIntroAndTheCornerButtonExportsTheEditorsLevels) {
    // The window of the intro opens the editor list; a new level opens in the editor; the
    // corner button there opens the window again, whose export shows the data folder. A second
    // press while the export runs is ignored.
    const auto lines = Run("4 click EditorButton\n+1 click AddLevel\n+2 click DevelopButton\n"
                           "+1 click SendMailButton\n+0 click SendMailButton\n+1 quit\n");
    const std::string url = engine::platform::UrlOpener::FileUrl(dir_ / "data");
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"scene","name":"Intro"})",
                                R"({"event":"window","name":"DevelopWindow","shown":true})",
                                R"({"event":"scene","name":"LevelsList"})", R"({"event":"scene","name":"LevelEditor"})",
                                R"({"event":"window","name":"DevelopWindow","shown":true})",
                                nlohmann::json{{"event", "url"}, {"url", url}}.dump()},
                               out_);
    EXPECT_EQ(Count(lines, "url"), 1) << out_;
    EXPECT_EQ(ArchiveNames(dir_ / "data" / "levels.zip"), std::vector<std::string>{"levels/editor/editor-level-1.json"});
    EXPECT_TRUE(fs::is_regular_file(dir_ / "data/levels/editor/editor-level-1.json"));
}

TEST_F(DevelopScriptTest, CompleteCurrentWinsThePlayUnderWay) {
    // A new player's intro leads into the first level; the corner button there, then Complete
    // current: the level is stored as completed and the play ends as a win.
    const auto lines = Run("12 click DevelopButton\n+1 click CompleteCurrentButton\n+3 quit\n");
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"scene","name":"Level"})",
                                R"({"event":"window","name":"DevelopWindow","shown":true})",
                                R"({"event":"save","key":"Preset.Levels"})",
                                R"({"event":"play","phase":"end","outcome":"win"})",
                                R"({"event":"window","name":"DevelopWindow","shown":false})",
                                R"({"event":"window","name":"TasksWindow","shown":true,"mode":"LevelWin"})"},
                               out_);
}

TEST_F(DevelopScriptTest, WithoutLevelsOfThePlayersOwnNothingIsPacked) {
    // A message says so, and no archive or folder view follows.
    const auto lines = Run("4 click SendMailButton\n+1 quit\n");
    EXPECT_EQ(Count(lines, "url"), 0) << out_;
    testsupport::ExpectInOrder(lines, {R"({"event":"window","name":"MessageDialog","shown":true})"}, out_);
    EXPECT_FALSE(fs::exists(dir_ / "data" / "levels.zip"));
}

TEST_F(DevelopScriptTest, WithoutTheOptionThereIsNoButtonAndOnlyTheChordOpensTheWindow) {
    // Ctrl+D and Shift+D open nothing; Ctrl+Shift+D opens the window, in the level too.
    auto lines = Run("4 key back\n+2 key ctrl+d\n+0.5 key shift+d\n+1 quit\n", "");
    for (const auto& l : lines) EXPECT_NE(l.value("name", ""), "DevelopWindow") << l.dump();
    EXPECT_EQ(out_.find("DevelopButton"), std::string::npos);

    fs::remove_all(dir_ / "data");  // a new player again: the intro leads into the first level
    lines = Run("4 key back\n+2 key ctrl+shift+d\n+1 click CloseButton\n+1 quit\n", "");
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"scene","name":"Level"})",
                                R"({"event":"window","name":"DevelopWindow","shown":true})",
                                R"({"event":"window","name":"DevelopWindow","shown":false})"},
                               out_);
    EXPECT_EQ(out_.find("DevelopButton"), std::string::npos);
}

TEST_F(DevelopScriptTest, ASharedListTheServiceCannotGiveShowsTheErrorOverTheWindow) {
    // Test runs reach only this machine, so the service's fetch fails: the waiting window goes,
    // the error dialog comes and the developer window stays.
    const auto lines = Run("4 click CommonButton\n+2 quit\n", "--developer --lang en");
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"window","name":"WaitingWindow","shown":true})",
                                R"({"event":"window","name":"ErrorDialog","shown":true,"text":"Could not load the levels. Check your internet connection and try again."})",
                                R"({"event":"window","name":"WaitingWindow","shown":false})"},
                               out_);
    for (const auto& l : lines) {
        EXPECT_FALSE(l.value("event", "") == "window" && l.value("name", "") == "DevelopWindow" && !l.value("shown", true))
            << l.dump();
        EXPECT_NE(l.value("name", ""), "LevelsList") << l.dump();
    }
}

TEST_F(DevelopScriptTest, TheWindowListsItsButtonsOnceTheyCanBePressedAndComesOverTheLobbysPopUp) {
    // A first run only makes the next one a returning player's.
    Run("4 click CloseButton\n+1 key back\n+2 quit\n");
    // The window of the intro is ready once the scene's fade has gone, listing its buttons; in
    // the lobby the chord opens it over the pop-up of our other games, so its buttons answer.
    const auto lines = Run("4 click CloseButton\n+1 key back\n+2 key ctrl+shift+d\n+1.5 click TuningButton\n+2 quit\n");
    const auto ready = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.value("event", "") == "ready" && l.value("name", "") == "DevelopWindow";
    });
    ASSERT_NE(ready, lines.end()) << out_;
    EXPECT_NE(ready->dump().find("\"TuningButton\""), std::string::npos) << ready->dump();
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"scene","name":"Lobby"})",
                                R"({"event":"window","name":"CrossPromoWindow","shown":true})",
                                R"({"event":"window","name":"DevelopWindow","shown":true})",
                                R"({"event":"scene","name":"LevelsList"})"},
                               out_);
}

TEST_F(DevelopScriptTest, MisspelledOptionsGiveOneLineAndExitTwo) {
    for (const char* args : {"--developr", "--developer=banana"}) {
        SCOPED_TRACE(args);
        const auto r = testsupport::RunGame(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
    }
}

}  // namespace
