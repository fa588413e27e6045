// The settings, languages and about screens from the outside: `tiberon --input SCRIPT --trace`
// with the window opened alone, the way a player meets them, read back from the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TraceLines.h"

namespace fs = std::filesystem;

namespace {

class SettingsScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::path(::testing::TempDir()) / ("settings-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the script on the window and gives the trace lines (the whole output in `out_`).
    std::vector<nlohmann::ordered_json> Run(const std::string& open, const std::string& script,
                                            const std::string& extra = "") {
        std::ofstream(dir_ / "script.txt") << script;
        auto run = testsupport::RunGame("--input " + testsupport::Quote((dir_ / "script.txt").string()) +
                                        " --trace --seed 3 --data-dir " + testsupport::Quote((dir_ / "data").string()) +
                                        " --open " + open + " " + extra);
        EXPECT_EQ(run.status, 0) << run.err;
        out_ = run.out;
        return testsupport::TraceLines(run.out);
    }
    static std::vector<nlohmann::ordered_json> Events(const std::vector<nlohmann::ordered_json>& lines,
                                                      const std::string& event) {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& l : lines)
            if (l.value("event", "") == event) out.push_back(l);
        return out;
    }
    // The sounds, saves and opened pages of a run, in order.
    static std::vector<std::string> Sequence(const std::vector<nlohmann::ordered_json>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            const std::string e = l.value("event", "");
            if (e == "sound" || e == "save" || e == "url")
                out.push_back(e + ":" + l.value("name", l.value("key", l.value("url", ""))));
        }
        return out;
    }

    fs::path dir_;
    std::string out_;
};

TEST_F(SettingsScriptTest, SwitchesSaveAndTheTapFollowsTheSound) {
    // Sound off: stored, and no tap (the tap comes after the switch). Sound on: stored, one tap.
    // Music: the tap first, then stored.
    const auto lines = Run("SettingsWindow", "1.5 click SoundButton\n+0.5 click SoundButton\n+0.5 click MusicButton\n+0.5 quit\n");
    const std::vector<std::string> want{"save:Sound", "save:Sound", "sound:tap", "sound:tap", "save:Music"};
    std::vector<std::string> got = Sequence(lines);
    // Only what the three presses did (the window's own opening makes no sound).
    while (!got.empty() && got.front() != "save:Sound") got.erase(got.begin());
    EXPECT_EQ(got, want) << out_;
}

TEST_F(SettingsScriptTest, TheColourButtonStepsThroughTheLooksAndTheNextRunKeepsTheChoice) {
    auto lines = Run("SettingsWindow", "1.5 click ColourButton\n+0.3 click ColourButton\n+0.5 quit\n");
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"sound","name":"tap"})", R"({"event":"save","key":"ColourBlind"})",
                                R"({"event":"colours","mode":"protan"})", R"({"event":"colours","mode":"deutan"})"},
                               out_);
    // The stored look is where the next run's switch starts; after tritan comes the ordinary look.
    lines = Run("SettingsWindow", "1.5 click ColourButton\n+0.3 click ColourButton\n+0.5 quit\n");
    std::vector<std::string> modes;
    for (const auto& l : Events(lines, "colours")) modes.push_back(l.value("mode", ""));
    EXPECT_EQ(modes, (std::vector<std::string>{"tritan", "off"})) << out_;
}

TEST_F(SettingsScriptTest, ChoosingALanguageStoresItAndTheCurrentOneChangesNothing) {
    // Button1 is Russian (the table's order); Button0, English, is the current language.
    auto lines = Run("SettingsWindow", "1.5 click LanguageButton\n+1 click Button1\n+1.5 quit\n");
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"window","name":"LanguagesWindow","shown":true})",
                                R"({"event":"sound","name":"tap"})", R"({"event":"save","key":"Language"})",
                                R"({"event":"window","name":"LanguagesWindow","shown":false})"},
                               out_);

    // Russian is now the stored choice: choosing it again stores and announces nothing.
    lines = Run("SettingsWindow", "1.5 click LanguageButton\n+1 click Button1\n+1.5 quit\n");
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"window","name":"LanguagesWindow","shown":true})",
                                R"({"event":"window","name":"LanguagesWindow","shown":false})"},
                               out_);
    for (const auto& save : Events(lines, "save")) EXPECT_NE(save.value("key", ""), "Language") << out_;
}

TEST_F(SettingsScriptTest, TheLanguagesGridHasOneButtonPerLanguageAtTheButtonsHeight) {
    const auto lines = Run("SettingsWindow", "2.5 click LanguageButton\n+1 quit\n");
    nlohmann::ordered_json ready;
    for (const auto& l : Events(lines, "ready"))
        if (l.value("name", "") == "LanguagesWindow") ready = l;
    ASSERT_TRUE(ready.contains("widgets")) << out_;
    std::vector<std::string> names;
    float firstRowY = -1.0f, lastRowY = -1.0f;
    for (const auto& w : ready["widgets"]) {
        const std::string n = w.value("name", "");
        if (n.rfind("Button", 0) != 0) continue;
        names.push_back(n);
        const float y = w["rect"][1].get<float>() + w["rect"][3].get<float>() / 2;
        if (n == "Button0") firstRowY = y;
        if (n == "Button6") lastRowY = y;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Button0", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6"}));
    // The grid is centred on the language button's height: on a 1080 x 1920 screen that is 430
    // canvas units above the middle of the space the windows have, above the 150 of the banner.
    EXPECT_NEAR((firstRowY + lastRowY) / 2, (1920.0f - 150.0f) / 2 - 430.0f, 2.0f) << out_;
}

TEST_F(SettingsScriptTest, LinksOpenOnlyTheirPagesAndTheConsentButtonNeedsTheEea) {
    // Outside the EEA (here: no geolocation answer) there is no consent button to press.
    auto lines = Run("SettingsWindow", "1.5 click PrivacyButton\n+0.5 quit\n");
    std::vector<std::string> got;
    for (const auto& s : Sequence(lines))
        if (s != "save:Quorvex") got.push_back(s);  // the catalogue's record, saved at its load
    EXPECT_EQ(got, (std::vector<std::string>{"url:https://www.tiberon.example/privacy"})) << out_;
    for (const auto& r : Events(lines, "ready"))
        for (const auto& w : r["widgets"]) EXPECT_NE(w.value("name", ""), "GDPRButton");

    // The about list's copyright line, at its end, opens the maker's site.
    lines = Run("AboutWindow", "1.5 drag 540 1600 540 200 0.3\n+0.5 drag 540 1600 540 200 0.3\n+1 click Item23\n+0.5 quit\n");
    testsupport::ExpectInOrder(lines,
                               {R"({"event":"sound","name":"tap"})", R"({"event":"url","url":"https://www.tiberon.example/"})"},
                               out_);
}

}  // namespace
