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
#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "screens/ScreensTestSupport.h"
#include "sharing/SharedLevels.h"
#include "ui/MessageDialog.h"
#include "engine/web/LoopbackServer.h"
#include "profile/Settings.h"
#include "sharing/SharedLevelsProfile.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Base for the window tests, and for the sharing tests further down, which add a server to it.
// Tests open the window, invoke its buttons directly and then step time with Seconds or Frames,
// since nothing moves on between steps.
class DevelopWindowTest : public screenstest::ScreensFixture, public ::testing::Test {
protected:
    // The language is loaded before a window opens, because the tests compare shown messages with
    // Strings::Text.
    DevelopWindowTest() { Localizing::Init("en"); }

    // Returns only after the window has finished showing, so a click never falls into the opening.
    // Null comes back when the window could not be shown.
    DevelopWindow* Open() {
        auto* w = WindowsManager::ShowWindow<DevelopWindow>("DevelopWindow");
        if (w) WaitShown(w);
        return w;
    }
    // Invokes the handler without any pointer input. A failed ASSERT here leaves only this helper:
    // the test is marked failed but goes on running.
    static void Click(DevelopWindow* w, const std::string& field) {
        engine::GameObject* o = w->button(field);
        ASSERT_NE(o, nullptr) << field;
        o->GetComponent<engine::Button>()->OnClick.Invoke();
    }
    // The message of the open error dialog, or "" without one (the texts are loaded, so a
    // shown error is never empty).
    static std::string ErrorText() {
        // The cast gives null both when no such window is open and when it has another type; both
        // read as no error.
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
        // The field starts with a small letter and the object with a capital: "EditRunner" gives
        // the field "editRunnerButton" and the object "EditRunnerButton".
        std::string field = std::string(name) + "Button";
        field[0] = static_cast<char>(std::tolower(field[0]));
        engine::GameObject* o = w->button(field);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), std::string(name) + "Button");
        EXPECT_NE(o->GetComponent<engine::Button>(), nullptr);
    }
}

TEST_F(DevelopWindowTest, AnExportWithTheStoreInMemoryOnlySaysSoAndWritesNothing) {
    // The precondition of the whole test: an empty root means the store has no folder to export
    // into.
    ASSERT_TRUE(LevelsExport::Root().empty());
    // With a level to export, the error can't be put down to an empty list.
    Profile::editor->AddLevel();
    DevelopWindow* w = Open();
    Click(w, "sendMailButton");
    Seconds(0.5f);
    EXPECT_EQ(ErrorText(), Strings::Text("DevelopWindow_ExportErrorMessage"));
    EXPECT_FALSE(w->exporting());
    EXPECT_TRUE(Events("url").empty());
    // Joined to an empty root, "levels" would be a relative path and land in the working
    // directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "levels"));
}

TEST_F(DevelopWindowTest, ASecondExportPressWhileOneRunsIsIgnored) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path root = fs::path(::testing::TempDir()) / ("develop-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The store is switched before Profile::Init, so that the lists are set up on the new folder
    // and not on the one in memory.
    engine::Preferences::SetCurrent(engine::Preferences::Open(root));
    Profile::Init();
    Profile::editor->AddLevel();
    DevelopWindow* w = Open();
    Click(w, "sendMailButton");
    EXPECT_TRUE(w->exporting());
    // No frame has passed since the first click, so the export is still under way.
    Click(w, "sendMailButton");
    Seconds(0.5f);
    Click(w, "sendMailButton");  // the first has ended: this one runs
    Seconds(0.5f);
    const auto urls = Events("url");
    // Three clicks but two folder views: the first and the third. Three would mean the second
    // press was not ignored, one that the window stayed locked after the first export.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(engine::Json::AsString(urls[0]["url"]), "file://" + root.lexically_normal().generic_string());
    EXPECT_TRUE(fs::is_regular_file(root / "levels.zip"));
    EXPECT_EQ(ErrorText(), "");
    // The store in memory goes back in before the folder is deleted, so the current store no
    // longer points at a folder that is gone.
    engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    fs::remove_all(root);
}

TEST_F(DevelopWindowTest, AnArchiveThatCannotBeWrittenShowsTheErrorAndNoFolder) {
    const fs::path root = fs::path(::testing::TempDir()) / ("develop-fail-" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Preferences::SetCurrent(engine::Preferences::Open(root));
    Profile::Init();
    Profile::custom->AddLevel();
    // Where the archive goes stands a folder that cannot be deleted.
    fs::create_directories(root / "levels.zip" / "inside");
    DevelopWindow* w = Open();
    Click(w, "sendMailButton");
    Seconds(0.5f);
    EXPECT_EQ(ErrorText(), Strings::Text("DevelopWindow_ExportErrorMessage"));
    EXPECT_TRUE(Events("url").empty());
    // A failed export must end the running state too, or later presses would be ignored.
    EXPECT_FALSE(w->exporting());
    // The level files were written before the archive failed.
    EXPECT_TRUE(fs::is_regular_file(root / "levels/custom/custom-level-1.json"));
    engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    fs::remove_all(root);
}

TEST_F(DevelopWindowTest, CompleteCurrentWithoutACurrentLevelOnlyCloses) {
    // Other tests may have left a current level in this static field, so it is cleared first.
    Profile::currentLevel.reset();
    DevelopWindow* w = Open();
    Click(w, "completeCurrentButton");
    Seconds(0.5f);
    EXPECT_FALSE(WindowsManager::IsWindowOpened("DevelopWindow"));
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 0);
    // No save means that no level was marked as completed on the way.
    EXPECT_TRUE(Events("save").empty());

    // The second half is the counterpart: the same button with a level set.
    Profile::currentLevel = Profile::preset->levels().front();
    w = Open();
    Click(w, "completeCurrentButton");
    // Checked with no frame in between, so the level must be completed inside the click itself and
    // not after the window has closed.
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
        // A waiting window left behind would stay over the error and the developer window.
        EXPECT_FALSE(WindowsManager::IsWindowOpened("WaitingWindow"));
        // Clears the error and the window before the next button. Otherwise the second pass could
        // read the first one's message and pass without showing its own.
        WindowsManager::HideAllWindows(true);
        Frames(2);
    }
}

TEST_F(DevelopWindowTest, TheCornerButtonHidesItselfOutsideADeveloperRun) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        // Set before the overlay is made; the frame stepped after it lets the button decide
        // whether to hide.
        DevelopTools::Configure(developer);
        engine::GameObject* overlay = engine::Templates::Instantiate(DevelopTools::kButtonTemplate);
        ASSERT_NE(overlay, nullptr);
        Frames(1);
        engine::GameObject* button = overlay->Find("SafeArea/Panel/DevelopButton");
        ASSERT_NE(button, nullptr);
        // The object must still be found when hidden: it is switched off, not removed.
        EXPECT_EQ(button->activeSelf(), developer);
        if (developer) {
            button->GetComponent<engine::Button>()->OnClick.Invoke();
            EXPECT_TRUE(WindowsManager::IsWindowOpened("DevelopWindow"));
        }
        // Each pass gets its own overlay, so the hidden button of the first can't be mistaken for
        // the second's.
        engine::GameObject::Destroy(overlay);
    }
    // The setting is static and outlives the test, so it goes back to off for those that follow.
    DevelopTools::Configure(false);
}

// The two shared lists against a loopback service that answers every command the same way.
class DevelopWindowSharingTest : public DevelopWindowTest {
protected:
    // The order matters: the server starts first because its URL goes into the environment,
    // Settings reads the environment on Reload, and the client and the profile are set up only
    // after that.
    void SetUp() override {
        server.server.Post("/levelDB/velmora/", [this](const httplib::Request& req, httplib::Response& res) {
            // The server answers on a thread of its own, while the test reads and clears the same
            // list.
            std::lock_guard lock(mutex);
            for (const auto& [name, value] : req.params)
                if (value.find("\"command\":\"levels\"") != std::string::npos) commands.push_back(value);
            res.status = status;
            res.set_content("{\"answer\":\"ok\",\"message\":\"\",\"levelsCount\":0,\"levels\":[]}", "application/json");
        });
        ASSERT_TRUE(server.Start());
        setenv("TIBERON_SHARING_HOST", server.url("/").c_str(), 1);
        setenv("TIBERON_SHARING_KEY", "0123456789abcdef0123456789abcdef", 1);
        Settings::Reload();
        client = engine::GameObject::Create("SharedLevels")->AddComponent<SharedLevels>();
        Profile::Init();
    }
    // Undoes SetUp: the client goes first, with a frame for its destruction to take effect, then
    // the link to it, the environment and the settings. The last Init gives later tests lists
    // without a sharing link.
    void TearDown() override {
        engine::GameObject::Destroy(client->gameObject());
        Frames(1);
        Profile::SetSharingLink(nullptr);
        unsetenv("TIBERON_SHARING_HOST");
        unsetenv("TIBERON_SHARING_KEY");
        Settings::Reload();
        Profile::Init();
    }
    // Frames with a little real time each, for answers over real sockets.
    bool AnswerUntil(const std::function<bool()>& done) {
        // Gives up after 2000 rounds of at least 2 ms, so about 4 seconds or more. The condition
        // is asked once more at the end, so an answer in the last round still counts.
        for (int i = 0; i < 2000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    webtest::LoopbackServer server;
    SharedLevels* client = nullptr;
    std::mutex mutex;
    std::vector<std::string> commands;
    // The HTTP status of the replies. The body stays the same, so a test that sets 500 changes
    // nothing but the status.
    int status = 200;
};

TEST_F(DevelopWindowSharingTest, AFetchedPageBecomesTheCurrentListAndAFailedOneShowsTheError) {
    struct Case {
        const char* field;
        std::shared_ptr<LevelsListProfile> list;
        const char* query;  // what the command asks for: the list's status and the sorting
    };
    auto* common = dynamic_cast<SharedLevelsProfile*>(Profile::common.get());
    ASSERT_NE(common, nullptr);
    // A page other than 0 shows that the query carries the list's own page: the common list must
    // ask for page 2 while the shared one still asks for 0.
    common->SetLevelsPage(2);
    const Case cases[] = {{"commonButton", Profile::common, "\"status\":3,\"sorting\":0,\"page\":2"},
                          {"sharedButton", Profile::shared, "\"status\":1,\"sorting\":0,\"page\":0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Starts each pass from a list that is neither of the two, so the wait below can only end
        // through the switch.
        Profile::currentLevelsList = Profile::preset;
        {
            // The lock lives in its own block and is released before the click, as the handler
            // needs it to record the command.
            std::lock_guard lock(mutex);
            commands.clear();
        }
        DevelopWindow* w = Open();
        Click(w, c.field);
        // The waiting window must be there at once, before any frame could bring the answer.
        EXPECT_TRUE(WindowsManager::IsWindowOpened("WaitingWindow"));
        ASSERT_TRUE(AnswerUntil([&] { return Profile::currentLevelsList == c.list; }));
        Seconds(0.5f);
        EXPECT_FALSE(WindowsManager::IsWindowOpened("WaitingWindow"));
        EXPECT_EQ(ErrorText(), "");
        std::lock_guard lock(mutex);
        // Exactly one request per click.
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_NE(commands[0].find(c.query), std::string::npos) << commands[0];
        WindowsManager::HideAllWindows(true);
        Frames(2);
    }

    status = 500;
    Profile::currentLevelsList = Profile::preset;
    DevelopWindow* w = Open();
    Click(w, "commonButton");
    ASSERT_TRUE(AnswerUntil([&] { return !ErrorText().empty(); }));
    EXPECT_EQ(ErrorText(), Strings::Text("LevelsList_ErrorLoadingLevelsMessage"));
    // A failed fetch must not change the current list.
    EXPECT_EQ(Profile::currentLevelsList, Profile::preset);
    EXPECT_TRUE(WindowsManager::IsWindowOpened("DevelopWindow"));
    Seconds(0.5f);
    EXPECT_FALSE(WindowsManager::IsWindowOpened("WaitingWindow"));
}

TEST_F(DevelopWindowTest, ControlShiftDOpensTheWindowOnceAndOtherChordsDoNot) {
    // The component that listens for the chord is created by hand here, as no scene brings it
    // along.
    engine::GameObject::Create("DevelopTools")->AddComponent<DevelopTools>();
    using engine::KeyCode;
    // Holds the keys for a frame and lets them go in the next.
    auto chord = [this](std::vector<KeyCode> keys) {
        enginetest::StepFrames(engine, input, 1, [&](engine::InputState& in) { for (KeyCode k : keys) in.Key(k, true); }, kStep);
        enginetest::StepFrames(engine, input, 1, [&](engine::InputState& in) { for (KeyCode k : keys) in.Key(k, false); }, kStep);
    };
    struct Case {
        std::vector<KeyCode> keys;
        bool opens;
    };
    // Each of the first four lacks a part of the chord or has a wrong letter; the last two show
    // that the left and the right keys both count.
    const Case cases[] = {{{KeyCode::D}, false},
                          {{KeyCode::LeftControl, KeyCode::D}, false},
                          {{KeyCode::LeftShift, KeyCode::D}, false},
                          {{KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::E}, false},
                          {{KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::D}, true},
                          {{KeyCode::RightControl, KeyCode::RightShift, KeyCode::D}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.keys.size()));
        chord(c.keys);
        EXPECT_EQ(WindowsManager::IsWindowOpened("DevelopWindow"), c.opens);
        // Again while it is open: still one window.
        chord(c.keys);
        // At most one, not exactly one, because the chords that open nothing leave the count at 0.
        EXPECT_LE(WindowsManager::openedWindowsCount(), 1);
        WindowsManager::HideAllWindows(true);
        Frames(2);
    }
}

}  // namespace
