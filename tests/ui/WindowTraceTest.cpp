#include "ui/WindowTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Trace.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "ui/MessageDialog.h"
#include "ui/ScenesFade.h"
#include "ui/ScenesManager.h"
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
    // Puts up the scene fade at once, as at a scene change (its manager loads nothing here).
    void CoverWithFade() {
        fadeBack = engine::GameObject::Create("Back")->AddComponent<engine::Image>();
        fade = engine::GameObject::Create("Fade")->AddComponent<ScenesFade>();
        fade->back = fadeBack;
        engine::GameObject::Create("Scenes")->AddComponent<ScenesManager>()->fade = fade;
        fade->Show(true);
    }
    bool Uncover() {
        fade->Hide();
        return RunUntil([this] { return !fadeBack->gameObject()->activeSelf(); });
    }

    engine::Screen screen{1080, 1920};
    engine::EventSystem events;
    TraceLines trace;
    ScenesFade* fade = nullptr;
    engine::Image* fadeBack = nullptr;
};

TEST_F(WindowTraceTest, ShownAtTheFramesEndWithWhatTheCallerSetThenReadyThenHidden) {
    MessageDialog* dialog = WindowsManager::ShowMessage("Saved", true);
    ASSERT_NE(dialog, nullptr);
    // Shown at once and complete in the same call, but written once the frame has run, after the
    // caller filled the dialog in.
    EXPECT_TRUE(trace.lines.empty());
    dialog->SetMessage("Level saved");
    dialog->kind = MessageDialog::Kind::Storage;
    Frames(1);
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_EQ(trace.lines[0], R"("event":"window","name":"MessageDialog","shown":true,"text":"Level saved","kind":"storage"})");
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

TEST_F(WindowTraceTest, ReadyLinesOfWindowsAndScreensWaitForTheSceneFadeToGo) {
    CoverWithFade();
    // A dialog and a screen that is no window (here the dialog's own buttons) finish showing
    // while the fade still covers everything: nothing can be pressed, so neither is ready.
    MessageDialog* dialog = WindowsManager::ShowMessage("Saved", true);
    ASSERT_NE(dialog, nullptr);
    WindowTrace::EmitReady("Screen", dialog->gameObject());
    Frames(2);
    for (const auto& line : trace.lines) EXPECT_EQ(line.find("\"ready\""), std::string::npos) << line;
    // Once the fade has gone both lines come, each listing its button.
    ASSERT_TRUE(Uncover());
    Frames(1);
    std::vector<std::string> ready;
    for (const auto& line : trace.lines)
        if (line.rfind(R"("event":"ready")", 0) == 0) ready.push_back(line);
    ASSERT_EQ(ready.size(), 2u);
    EXPECT_EQ(ready[0].rfind(R"("event":"ready","name":"MessageDialog","widgets":[{"name":"OkButton")", 0), 0u) << ready[0];
    EXPECT_EQ(ready[1].rfind(R"("event":"ready","name":"Screen","widgets":[{"name":"OkButton")", 0), 0u) << ready[1];
}

TEST_F(WindowTraceTest, AScreenGoneBeforeTheFadeHasNoReadyLine) {
    CoverWithFade();
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    WindowTrace::EmitReady("Screen", screen);
    engine::GameObject::Destroy(screen);
    ASSERT_TRUE(Uncover());
    Frames(1);
    for (const auto& line : trace.lines) EXPECT_EQ(line.find("\"ready\""), std::string::npos) << line;
}

}  // namespace
