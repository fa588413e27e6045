/*
 * Checks how a text of timed commands becomes a list, and the exact message given when a line
 * cannot be read. Parse either returns the commands in script order or returns nothing and fills
 * in the error with the line number and the problem. Key names are compared through KeyFromName,
 * so the expectations do not depend on numeric key codes.
 */
#include "engine/platform/DriverScript.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

using Kind = DriverCommand::Kind;

TEST(DriverScriptTest, ReadsEveryCommandWithItsTimes) {
    std::string error;
    auto script = DriverScript::Parse(
        "# a comment\n\n  1.5 tap 10 20\n+0.25 press 1 2\n+0 move 3.5 4\n2 release\n3 drag 1 2 30 40 0.5\n"
        "4 click Play Button\n5 key back\n5 key space\n5 key R\n6 shot out dir/a.png\r\n7 quit\n8 type  ab-CD 12 ",
        &error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands;
    // The script has 14 lines; the comment and the blank one yield no command, which leaves 12.
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c[0].kind, Kind::Tap);
    EXPECT_DOUBLE_EQ(c[0].time, 1.5);
    EXPECT_FALSE(c[0].relative);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_FLOAT_EQ(c[0].y, 20.0f);
    EXPECT_TRUE(c[1].relative);
    // A relative time stays as the offset written, 0.25, and is not added to the 1.5 before it;
    // whoever runs the script must do that.
    EXPECT_DOUBLE_EQ(c[1].time, 0.25);
    EXPECT_FLOAT_EQ(c[2].x, 3.5f);
    EXPECT_EQ(c[3].kind, Kind::Release);
    EXPECT_EQ(c[4].kind, Kind::Drag);
    EXPECT_FLOAT_EQ(c[4].y2, 40.0f);
    EXPECT_DOUBLE_EQ(c[4].seconds, 0.5);
    EXPECT_EQ(c[5].text, "Play Button");
    // The back key is Escape, as on desktops; names are SDL's, in any case.
    EXPECT_NE(c[6].sdlKey, 0);
    EXPECT_EQ(c[6].sdlKey, DriverScript::KeyFromName("Escape"));
    EXPECT_EQ(c[7].sdlKey, DriverScript::KeyFromName("SPACE"));
    EXPECT_EQ(c[8].sdlKey, DriverScript::KeyFromName("r"));
    EXPECT_NE(c[7].sdlKey, c[8].sdlKey);
    // The carriage return of a Windows line ending is dropped, while the space inside the path
    // stays.
    EXPECT_EQ(c[9].text, "out dir/a.png");
    EXPECT_EQ(c[10].kind, Kind::Quit);
    EXPECT_EQ(c[11].kind, Kind::Type);
    // Spaces around the typed text are trimmed, and the one inside it is kept.
    EXPECT_EQ(c[11].text, "ab-CD 12");
}

TEST(DriverScriptTest, AChordHoldsItsModifiersAroundTheKey) {
    std::string error;
    auto script = DriverScript::Parse("1 key ctrl+shift+d\n2 key Alt+Return\n3 key d\n", &error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].sdlKey, DriverScript::KeyFromName("d"));
    // Modifiers keep the order in which they were written, and the short names stand for the
    // left-hand keys.
    EXPECT_EQ(c[0].modifiers, (std::vector<int>{DriverScript::KeyFromName("Left Ctrl"), DriverScript::KeyFromName("Left Shift")}));
    EXPECT_EQ(c[1].sdlKey, DriverScript::KeyFromName("return"));
    EXPECT_EQ(c[1].modifiers, std::vector<int>{DriverScript::KeyFromName("Left Alt")});
    EXPECT_TRUE(c[2].modifiers.empty());
    for (const auto& command : c) EXPECT_NE(command.sdlKey, 0);
}

TEST(DriverScriptTest, NamesTheLineAndTheProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Messages are compared whole, so a change of wording must be made here too. Numbers that a
    // general parser would take, such as "1e9" as a coordinate or "nan" as a time, are refused. A
    // bad chord is quoted in full: "ctrl+F13", not just "F13".
    const Case cases[] = {
        {"1 tap 1", "line 1: tap takes 2 arguments: tap X Y"},
        {"\n\n1 tap 1 x", "line 3: bad pixel coordinate \"x\""},
        {"1 tap 1e9 1", "line 1: bad pixel coordinate \"1e9\""},
        {"-1 quit", "line 1: bad time \"-1\" (seconds, or +SECONDS after the previous command)"},
        {"+ quit", "line 1: bad time \"+\" (seconds, or +SECONDS after the previous command)"},
        {"nan quit", "line 1: bad time \"nan\" (seconds, or +SECONDS after the previous command)"},
        {"1", "line 1: expected a time and a command, got \"1\""},
        {"1 fly", "line 1: unknown command \"fly\" (tap, press, move, release, drag, click, key, type, shot, quit)"},
        {"1 quit now", "line 1: quit takes 0 arguments: quit"},
        {"1 click", "line 1: click needs an argument: click NAME"},
        {"1 key", "line 1: key takes 1 argument: key NAME"},
        {"1 key F13", "line 1: unknown key \"F13\""},
        {"1 key ctrl+", "line 1: unknown key \"ctrl+\""},
        {"1 key hyper+d", "line 1: unknown key \"hyper+d\""},
        {"1 key ctrl+F13", "line 1: unknown key \"ctrl+F13\""},
        {"1 drag 1 2 3 4 -1", "line 1: bad drag length \"-1\" (seconds)"},
    };
    for (const auto& c : cases) {
        // Declared anew for each case, so a message left over from the one before cannot make it
        // pass.
        std::string error;
        EXPECT_FALSE(DriverScript::Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    // A script without commands is valid and gives an empty list, unlike a failed parse, which
    // gives no script.
    auto empty = DriverScript::Parse("# nothing\n\n", &error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->commands.empty());
}

}  // namespace
}  // namespace engine::platform
