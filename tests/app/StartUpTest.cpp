// The game's start-up, headless: boot scene, splash, intro, and what the intro goes on to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/Intro.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputState.h"
#include "engine/EngineTestSupport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Button.h"
#include "profile/LevelProfile.h"
#include "profile/PresetLevelsProfile.h"
#include "profile/Profile.h"
#include "runtime/Game.h"
#include "runtime/Level.h"
#include "ui/ScenesManager.h"
#include "ui/MessageDialog.h"
#include "ui/WindowsManager.h"

namespace {

// Runs the registered game scenes frame by frame without a window. A test sets the stored
// first-run flag if it needs one, calls Boot(), and then steps frames until the scene it wants is
// active.
class StartUpTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    StartUpTest() {
        // Each test gets an empty store, so a first-run flag or profile saved by one test does not
        // steer the next.
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        GameScenes::Register(engine.scenes());
        // Connected before any Boot(), so the list also holds the boot scene itself.
        loaded_ = engine.scenes().OnSceneLoaded.Add([this](const std::string& name) { scenes.push_back(name); });
    }
    // The handler writes to scenes, which is destroyed before engine because members go in reverse
    // order. Disconnecting first means an event raised while the engine shuts down cannot reach a
    // dead vector.
    ~StartUpTest() override { loaded_.Disconnect(); }

    void Boot() { engine.scenes().LoadSceneNow(GameScenes::kBoot); }
    // A scene counts as reached only when its cover has gone too, since it becomes active while
    // still hidden. Call Boot() first: the scenes manager is used without a null check. The limit
    // is in game time, so 8 seconds is about 480 frames.
    bool RunUntilScene(const std::string& name, float maxSeconds = 8.0f) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kStep); ++i) {
            if (engine.scenes().activeScene() == name && !ScenesManager::instance()->coverShown()) return true;
            Frames(1);
        }
        return false;
    }
    void Frames(int n) { enginetest::StepFrames(engine, input, n, {}, kStep); }
    // One frame in which the back key goes down or up.
    void BackKey(bool down) {
        enginetest::StepFrames(engine, input, 1, enginetest::KeyFeed(engine::KeyCode::Escape, down), kStep);
    }
    // Null until the intro scene has built its root, so callers wait for RunUntilScene("Intro")
    // first.
    Intro* intro() const {
        engine::GameObject* root = engine.FindRoot("Intro");
        return root ? root->GetComponent<Intro>() : nullptr;
    }
    // Invokes the button's click event directly, with no pointer position or hit test. The path
    // must exist under the intro, because the results of the lookups are used unchecked.
    void Tap(const char* path) {
        intro()->gameObject()->Find(path)->GetComponent<engine::Button>()->OnClick.Invoke();
    }

    engine::Engine engine;
    engine::InputState input;
    std::vector<std::string> scenes;
    engine::Connection loaded_;
};

TEST_F(StartUpTest, BootGoesThroughTheSplashToTheIntro) {
    Boot();
    ASSERT_NE(ScenesManager::instance(), nullptr);
    ASSERT_NE(WindowsManager::instance(), nullptr);
    // The managers take their canvas, layers and cover from their templates.
    ASSERT_TRUE(WindowsManager::instance()->windowsLayer);
    EXPECT_EQ(WindowsManager::instance()->windowsLayer->parent()->name(), "WindowsCanvas");
    ASSERT_TRUE(ScenesManager::instance()->fade);
    EXPECT_TRUE(ScenesManager::instance()->fade->image);
    ASSERT_TRUE(RunUntilScene("SplashScreen"));
    ASSERT_TRUE(RunUntilScene("Intro"));
    // Every change passes through Empty, so two changes after Boot give five loads.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Boot", "Empty", "SplashScreen", "Empty", "Intro"}));
    ASSERT_NE(intro(), nullptr);
}

TEST_F(StartUpTest, IntroSkipButtonShowsOnATapHidesAfterThreeSecondsAndLeavesOnTheNextTap) {
    // An empty scene stands in for the level, so this test covers the intro's hand-over and not
    // the building of a level.
    engine.scenes().Register("Level", [] {});
    Profile::SetFirstRunDone(false);
    Boot();
    ASSERT_TRUE(RunUntilScene("Intro"));
    engine::GameObject* skip = intro()->skipButton.get();
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->activeSelf());

    Tap("UI/TouchMask");
    EXPECT_TRUE(skip->activeSelf());
    // 3.2 seconds leaves a small margin past the three-second limit, about 192 frames.
    Frames(static_cast<int>(3.2f / kStep));
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_FALSE(intro()->leaving());

    // Once the button has hidden itself, the count starts again: this tap only brings it back, and
    // the next one leaves.
    Tap("UI/TouchMask");
    EXPECT_TRUE(skip->activeSelf());
    Tap("UI/TouchMask");  // while it shows: leave
    EXPECT_TRUE(intro()->leaving());
    ASSERT_TRUE(RunUntilScene("Level"));
    EXPECT_TRUE(Profile::firstRunDone());
    ASSERT_TRUE(Profile::preset);
    ASSERT_FALSE(Profile::preset->levels().empty());
    // The chosen list must be the preset list itself, and the current level its first entry with
    // its info available, because the level scene starts from these.
    EXPECT_EQ(Profile::currentLevelsList, Profile::preset);
    ASSERT_TRUE(Profile::currentLevel);
    EXPECT_EQ(Profile::currentLevel->id(), Profile::preset->levels().front()->id());
    EXPECT_TRUE(Profile::currentLevel->info());
}

TEST_F(StartUpTest, ClicksReachTheIntroThroughTheTouchManager) {
    // Tap() goes round the pointer handling, so this test makes an event system and sends scripted
    // clicks through the input state instead.
    engine::EventSystem events;
    engine.scenes().Register("Level", [] {});
    Boot();
    ASSERT_TRUE(RunUntilScene("Intro"));
    engine::GameObject* skip = intro()->skipButton.get();
    engine::InputScript script;
    script.Click({540, 1200}).Wait(2);
    script.Play(input, [&] { engine.Tick(kStep); });
    ASSERT_TRUE(skip->activeSelf());
    EXPECT_FALSE(intro()->leaving());
    engine::InputScript onSkip;
    onSkip.Click({890, 305}).Wait(2);  // the skip button sits in the lower right corner
    onSkip.Play(input, [&] { engine.Tick(kStep); });
    EXPECT_TRUE(intro()->leaving());
}

TEST_F(StartUpTest, ANewPlayerGoesFromTheIntroIntoTheFirstLevelWhichStartsByItself) {
    // Must be stored before the intro ends, because it makes the intro go on to the level and not
    // to the lobby.
    Profile::SetFirstRunDone(false);
    Boot();
    ASSERT_TRUE(RunUntilScene("Intro"));
    Frames(static_cast<int>(9.0f / kStep));  // past the end of the animation
    ASSERT_TRUE(RunUntilScene("Level"));
    // The list records each load, so even a brief pass through the lobby would show up here.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Lobby"), 0);
    EXPECT_TRUE(Profile::firstRunDone());
    // Reads the stored text as well, which shows that the flag reached the preferences and is not
    // only a value in memory.
    EXPECT_NE(engine::Preferences::Current().GetString(Profile::InfoKey(), "").find("\"fd\":1"), std::string::npos);
    ASSERT_NE(Level::instance(), nullptr);
    ASSERT_TRUE(Profile::currentLevel);
    EXPECT_EQ(Profile::currentLevel->id(), "1");
    // No tap is asked for: the play moves on its own shortly after the cover has gone.
    Game* game = Level::instance()->game.get();
    ASSERT_NE(game, nullptr);
    Frames(static_cast<int>(0.8f / kStep));
    ASSERT_TRUE(Level::instance()->startLevelMessage);
    EXPECT_FALSE(Level::instance()->startLevelMessage->holding());
    EXPECT_FALSE(Level::instance()->startLevelMessage->content->activeSelf());
    EXPECT_GT(game->playTime(), 0.0f);
}

TEST_F(StartUpTest, TheBackKeyLeavesTheIntroOnlyWhenNoWindowIsOpen) {
    engine.scenes().Register("Level", [] {});
    Boot();
    ASSERT_TRUE(RunUntilScene("Intro"));
    Window* message = WindowsManager::ShowMessage("hello");
    ASSERT_NE(message, nullptr);
    // 40 frames, about 0.67 seconds, let the opening finish, so the key meets a fully shown
    // window.
    Frames(40);
    ASSERT_TRUE(message->showComplete());
    BackKey(true);
    EXPECT_FALSE(message->shown());  // the window took it
    EXPECT_FALSE(intro()->leaving());
    // The key has to come up before the second press can count as a new one.
    BackKey(false);
    Frames(40);
    ASSERT_TRUE(WindowsManager::isAllWindowsClosed());
    BackKey(true);
    EXPECT_TRUE(intro()->leaving());
}

}  // namespace

namespace {
// Raises the save-failure event by hand, so no disk error has to be produced. The 40 frames give
// the dialog time to open.
TEST_F(StartUpTest, AFailedSaveIsToldToThePlayer) {
    Boot();
    ASSERT_TRUE(RunUntilScene("Intro"));
    ASSERT_TRUE(WindowsManager::isAllWindowsClosed());
    engine::Preferences::OnSaveFailed.Invoke("database or disk is full");
    Frames(40);
    EXPECT_FALSE(WindowsManager::isAllWindowsClosed());
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 1);
    // An error of its own kind: a disk that could not be written, not a lost connection.
    auto* dialog = dynamic_cast<MessageDialog*>(WindowsManager::GetOpenedWindow("ErrorDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->icon.get(), nullptr);
    // The sprite tells this dialog from other errors shown under the same window name.
    EXPECT_EQ(dialog->icon->sprite, "Windows/MessageDialog/storage_icon");
}
}  // namespace
