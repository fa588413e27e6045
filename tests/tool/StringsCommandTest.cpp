#include <string>

#include <gtest/gtest.h>

#include "tool/ToolRun.h"

using tooltest::RunTool;
using Result = tooltest::ToolRun;

namespace {
std::string Fixture(const char* name) { return std::string(TIBERON_TEST_DATA_DIR) + "/localization/" + name; }

// The lines of the report section that starts with `heading`, up to the next heading.
std::string Section(const std::string& out, const std::string& heading) {
    size_t start = out.find(heading);
    if (start == std::string::npos) return "";
    size_t end = start + heading.size();
    while (true) {
        size_t next = out.find('\n', end);
        if (next == std::string::npos || next + 1 >= out.size() || out[next + 1] != ' ') return out.substr(start, next - start);
        end = next + 1;
    }
}
}  // namespace

TEST(StringsCommandTest, ReportsMissingKeysPerLanguageAndPlaceholderMismatch) {
    Result r = RunTool("strings check --root " + tooltest::Quote(Fixture("check-bad")));
    EXPECT_EQ(r.status, 1) << r.out;

    std::string ru = Section(r.out, "missing in ru");
    std::string en = Section(r.out, "missing in en");
    // Keys the table lacks altogether: from code, a catalogue and a template.
    for (const char* key : {"Shop_Price", "Shop_Label", "Episode1_Title", "Button_Close"}) {
        EXPECT_NE(en.find(key), std::string::npos) << key << "\n" << r.out;
        EXPECT_NE(ru.find(key), std::string::npos) << key << "\n" << r.out;
    }
    // Present but without a (non-empty) Russian text, named by a "strings:" comment.
    EXPECT_NE(ru.find("Coin_Two"), std::string::npos) << r.out;
    EXPECT_NE(ru.find("Coin_Five"), std::string::npos) << r.out;
    EXPECT_EQ(en.find("Coin_Two"), std::string::npos) << r.out;
    // Complete keys are not listed.
    EXPECT_EQ(r.out.find("Shop_Title\n"), std::string::npos) << r.out;
    EXPECT_EQ(ru.find("Window_Title"), std::string::npos) << r.out;

    EXPECT_NE(Section(r.out, "placeholders differ").find("Shop_Total [ru]"), std::string::npos) << r.out;
    EXPECT_NE(Section(r.out, "table problems").find("\"Shop_Title\" appears twice"), std::string::npos) << r.out;
    // A key built at run time is pointed out.
    EXPECT_NE(Section(r.out, "note: keys built at run time").find("src/screens/ShopScreen.h:9"), std::string::npos) << r.out;
}

TEST(StringsCommandTest, CompleteTablePasses) {
    Result r = RunTool("strings check --root " + tooltest::Quote(Fixture("check-good")));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("missing"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("note: keys built at run time"), std::string::npos) << r.out;  // a note is no failure
}

TEST(StringsCommandTest, BadArgumentsExitTwo) {
    EXPECT_EQ(RunTool("strings").status, 2);
    EXPECT_EQ(RunTool("strings check --bogus").status, 2);
    EXPECT_EQ(RunTool("strings check --root " + tooltest::Quote(Fixture("no-such-folder"))).status, 2);
}

// The game's own table must hold every key the game uses, in every language.
TEST(StringsCommandTest, GameTableIsComplete) {
    Result r = RunTool("strings check");
    EXPECT_EQ(r.status, 0) << r.out;
}
