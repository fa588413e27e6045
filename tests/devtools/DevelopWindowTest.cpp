// The developer window inside a headless engine: its buttons by name, the export's refusals
// and its one-at-a-time rule, Complete current without a level, the shared lists without a
// sharing client, and the corner button that hides itself outside a developer run.
#include "devtools/DevelopWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/DevelopButton.h"
#include "devtools/DevelopTools.h"
#include "devtools/LevelsExport.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "localization/Strings.h"
#include "screens/ScreensTestSupport.h"
#include "sharing/SharedLevels.h"
#include "ui/MessageDialog.h"

namespace fs = std::filesystem;

namespace {

class DevelopWindowTest : public screenstest::ScreensFixture, public ::testing::Test {
protected:
    DevelopWindow* Open() {
        auto* w = WindowsManager::ShowWindow<DevelopWindow>("DevelopWindow");
        if (w) WaitShown(w);
        return w;
    }
    static void Click(DevelopWindow* w, const std::string& field) {
        engine::GameObject* o = w->button(field);
        ASSERT_NE(o, nullptr) << field;
        o->GetComponent<engine::Button>()->OnClick.Invoke();
    }
    // The message of the open error dialog, or "" without one.
    static std::string ErrorText() {
        auto* d = dynamic_cast<MessageDialog*>(WindowsManager::GetOpenedWindow("ErrorDialog"));
        return d && d->message ? d->message->text : "";
    }
};

TEST_F(DevelopWindowTest, EveryHandlerHasItsButton) {
    DevelopWindow* w = Open();
    ASSERT_NE(w, nullptr);
    for (const char* name : {"Runner", "EditRunner", "Preset", "Tuning", "Strong", "Custom", "Editor", "Common",
                             "Shared", "CompleteAll", "CompleteCurrent", "Reset", "SendMail", "Close"}) {
        SCOPED_TRACE(name);
        std::string field = std::string(name) + "Button";
        field[0] = static_cast<char>(std::tolower(field[0]));
        engine::GameObject* o = w->button(field);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), std::string(name) + "Button");
        EXPECT_NE(o->GetComponent<engine::Button>(), nullptr);
    }
}

TEST_F(DevelopWindowTest, AnExportWithTheStoreInMemoryOnlySaysSoAndWritesNothing) {
    ASSERT_TRUE(LevelsExport::Root().empty());
    Profile::editor->AddLevel();
    DevelopWindow* w = Open();
    Click(w, "sendMailButton");
    Seconds(0.5f);
    EXPECT_EQ(ErrorText(), Strings::Text("DevelopWindow_ExportErrorMessage"));
    EXPECT_FALSE(w->exporting());
    EXPECT_TRUE(Events("url").empty());
    EXPECT_FALSE(fs::exists(fs::current_path() / "levels"));
}

TEST_F(DevelopWindowTest, ASecondExportPressWhileOneRunsIsIgnored) {
    const fs::path root = fs::path(::testing::TempDir()) / ("develop-" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Preferences::SetCurrent(engine::Preferences::Open(root));
    Profile::Init();
    Profile::editor->AddLevel();
    DevelopWindow* w = Open();
    Click(w, "sendMailButton");
    EXPECT_TRUE(w->exporting());
    Click(w, "sendMailButton");
    Seconds(0.5f);
    Click(w, "sendMailButton");  // the first has ended: this one runs
    Seconds(0.5f);
    const auto urls = Events("url");
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(engine::Json::AsString(urls[0]["url"]), "file://" + root.lexically_normal().generic_string());
    EXPECT_TRUE(fs::is_regular_file(root / "levels.zip"));
    EXPECT_EQ(ErrorText(), "");
    engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    fs::remove_all(root);
}

TEST_F(DevelopWindowTest, CompleteCurrentWithoutACurrentLevelOnlyCloses) {
    Profile::currentLevel.reset();
    DevelopWindow* w = Open();
    Click(w, "completeCurrentButton");
    Seconds(0.5f);
    EXPECT_FALSE(WindowsManager::IsWindowOpened("DevelopWindow"));
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 0);
    EXPECT_TRUE(Events("save").empty());

    Profile::currentLevel = Profile::preset->levels().front();
    w = Open();
    Click(w, "completeCurrentButton");
    EXPECT_EQ(Profile::currentLevel->state(), LevelState::Completed);
}

TEST_F(DevelopWindowTest, SharedListsWithoutASharingClientShowTheErrorAndStay) {
    ASSERT_FALSE(SharedLevels::isInited());
    for (const char* field : {"commonButton", "sharedButton"}) {
        SCOPED_TRACE(field);
        DevelopWindow* w = Open();
        Click(w, field);
        Seconds(0.5f);
        EXPECT_EQ(ErrorText(), Strings::Text("LevelsList_ErrorLoadingLevelsMessage"));
        EXPECT_TRUE(WindowsManager::IsWindowOpened("DevelopWindow"));
        EXPECT_FALSE(WindowsManager::IsWindowOpened("WaitingWindow"));
        WindowsManager::HideAllWindows(true);
        Frames(2);
    }
}

TEST_F(DevelopWindowTest, TheCornerButtonHidesItselfOutsideADeveloperRun) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        DevelopTools::Configure(developer);
        engine::GameObject* overlay = engine::Templates::Instantiate(DevelopTools::kButtonTemplate);
        ASSERT_NE(overlay, nullptr);
        Frames(1);
        engine::GameObject* button = overlay->Find("SafeArea/DevelopButton");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->activeSelf(), developer);
        if (developer) {
            button->GetComponent<engine::Button>()->OnClick.Invoke();
            EXPECT_TRUE(WindowsManager::IsWindowOpened("DevelopWindow"));
        }
        engine::GameObject::Destroy(overlay);
    }
    DevelopTools::Configure(false);
}

}  // namespace
