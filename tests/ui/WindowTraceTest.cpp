#include "ui/WindowTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Trace.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "ui/MessageDialog.h"
#include "ui/WindowsTestSupport.h"

namespace {

// The trace lines of one test, with the time left out.
struct TraceLines {
    std::vector<std::string> lines;
    TraceLines() {
        engine::Trace::Enable([this](std::string_view line) {
            std::string s(line);
            lines.push_back(s.substr(s.find(",\"event\"") + 1));
        });
    }
    ~TraceLines() { engine::Trace::Disable(); }
};

class WindowTraceTest : public ::testing::Test, public uitest::WindowsFixture {
protected:
    engine::Screen screen{1080, 1920};
    engine::EventSystem events;
    TraceLines trace;
};

TEST_F(WindowTraceTest, ShownAtTheFramesEndWithWhatTheCallerSetThenReadyThenHidden) {
    MessageDialog* dialog = WindowsManager::ShowMessage("Saved", true);
    ASSERT_NE(dialog, nullptr);
    // Shown at once and complete in the same call, but written once the frame has run, after the
    // caller filled the dialog in.
    EXPECT_TRUE(trace.lines.empty());
    dialog->SetMessage("Level saved");
    Frames(1);
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_EQ(trace.lines[0], R"("event":"window","name":"MessageDialog","shown":true,"text":"Level saved"})");
    EXPECT_EQ(trace.lines[1].rfind(R"("event":"ready","name":"MessageDialog","widgets":[{"name":"OkButton","rect":[)", 0), 0u)
        << trace.lines[1];
    dialog->Close();
    ASSERT_TRUE(RunUntil([&] { return WindowsManager::isAllWindowsClosed(); }));
    EXPECT_EQ(trace.lines.back(), R"("event":"window","name":"MessageDialog","shown":false})");
}

TEST_F(WindowTraceTest, AWindowShownAndHiddenInOneFrameStillShowsOnce) {
    Window* w = WindowsManager::ShowWindow("WaitingWindow", true);
    ASSERT_NE(w, nullptr);
    WindowsManager::HideWindow(w, true);
    Frames(1);
    ASSERT_EQ(trace.lines.size(), 2u) << trace.lines.size();
    EXPECT_EQ(trace.lines[0].rfind(R"("event":"window","name":"WaitingWindow","shown":true)", 0), 0u) << trace.lines[0];
    EXPECT_EQ(trace.lines[1], R"("event":"window","name":"WaitingWindow","shown":false})");
}

}  // namespace
