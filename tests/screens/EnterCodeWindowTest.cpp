// The enter-code window: which codes it refuses and with what message, and the paste that
// fills its line from the clipboard (Ctrl+V does the same).
#include "screens/EnterCodeWindow.h"

#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "engine/EngineTestSupport.h"
#include "engine/platform/Clipboard.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"

namespace {

class EnterCodeWindowTest : public ::testing::Test, public screenstest::ScreensFixture {
protected:
    void SetUp() override { Localizing::Init("en"); }
};

TEST_F(EnterCodeWindowTest, CodesAreRefusedWithTheirReason) {
    // A valid code for level "5" of the Strong list; the damaged and the retyped codes below are
    // both made from it.
    const std::string good = ReplayCode::Encode({ReplayCode::List::Strong, "5", 9, {{15, 1, 2}}});
    std::string changed = good;
    // Picks a letter that differs from the one already there, so the code is really changed
    // whatever it encodes to.
    changed[3] = changed[3] == 'A' ? 'B' : 'A';
    struct Case {
        std::string code;
        const char* problem;
    };
    // An empty problem means that the code is accepted.
    const Case cases[] = {
        {"", "EnterCode_BadCode"},
        {"HELLO-WORLD", "EnterCode_BadCode"},
        {changed, "EnterCode_BadCode"},
        {ReplayCode::Encode({ReplayCode::List::Preset, "no-such-level", 1, {}}), "EnterCode_UnknownLevel"},
        {good, ""},
        // As a player may type it: small letters, spaces for dashes.
        {[&] {
             std::string typed;
             // The cast to unsigned char is needed because tolower is undefined for negative
             // values other than EOF.
             for (char c : good) typed += c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
             return typed;
         }(),
         ""},
    };
    for (const Case& c : cases) {
        // A fresh optional for each case, so a recording read from an earlier code cannot make a
        // refused one look accepted.
        std::optional<ReplayCode::Recording> recording;
        EXPECT_EQ(EnterCodeWindow::Problem(c.code, &recording), c.problem) << c.code;
        EXPECT_EQ(recording.has_value(), std::string(c.problem).empty()) << c.code;
        if (recording) {
            EXPECT_EQ(recording->levelId, "5");
        }
    }
}

TEST_F(EnterCodeWindowTest, PasteAndCtrlVFillTheLineFromTheClipboard) {
    auto* window = WindowsManager::ShowWindow<EnterCodeWindow>(EnterCodeWindow::kType);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitShown(window));
    ASSERT_TRUE(window->codeField);
    engine::platform::Clipboard::SetText("AEAAC-NIHAI");
    window->OnPasteButtonClick();
    EXPECT_EQ(window->codeField->text(), "AEAAC-NIHAI");
    // A different text from the one pasted by the button, so the check below can only pass if the
    // shortcut itself filled the line.
    engine::platform::Clipboard::SetText("QQQQQ");
    // Control goes down in a frame of its own and is not released, so it is still held when V is
    // pressed in the next.
    enginetest::StepFrames(engine, input, 1, enginetest::KeyFeed(engine::KeyCode::LeftControl, true), kStep);
    enginetest::StepFrames(engine, input, 1, enginetest::KeyFeed(engine::KeyCode::V, true), kStep);
    enginetest::StepFrames(engine, input, 1, enginetest::KeyFeed(engine::KeyCode::V, false), kStep);
    // The paste replaced the earlier text instead of adding to it. This line is also the bad code
    // that the watch button is given next.
    EXPECT_EQ(window->codeField->text(), "QQQQQ");
    // A bad code says so and keeps the window open.
    window->OnWatchButtonClick();
    Frames(2);
    ASSERT_TRUE(window->message);
    EXPECT_EQ(window->message->text, Strings::Text("EnterCode_BadCode"));
    EXPECT_TRUE(window->shown());
}

}  // namespace
