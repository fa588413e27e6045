#pragma once
// The scene "Level" headless for tests: an in-memory profile, the game's catalogues and string
// table, a windows manager, and a small level of the test's own as the current level of a
// one-level list (or the runner's level). Frames are fixed 1/60 s steps of real time.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/platform/InputState.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "localization/Localizing.h"
#include "profile/Profile.h"
#include "profile/SingleLevelProfile.h"
#include "runtime/Game.h"
#include "runtime/Level.h"
#include "tasks/TasksWindow.h"
#include "ui/WindowsManager.h"

namespace leveltest {

// One routine: a begin node and an end node `length` units below, and the given tasks.
inline std::string Straight(const std::string& tasks, int length = 200) {
    return "{\"tsk\":[" + tasks + "],\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[{\"id\":1,\"t\":\"b\",\"x\":0,\"y\":0,"
           "\"nxt\":[{\"id\":2,\"e\":\"a\"}]},{\"id\":2,\"t\":\"e\",\"x\":0,\"y\":" +
           std::to_string(length) + ",\"nxt\":[]}],\"dtl\":[],\"enm\":[]}]}";
}

class LevelSceneTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        Localizing::Init("en");
        if (!Info::IsInited()) {
            ASSERT_TRUE(Info::Init());
        }
        Profile::Init();
        Level::firstRun = false;
        engine::Templates::Instantiate("Scenes/WindowsManager");
    }
    void TearDown() override {
        Level::Configure({});
        Level::firstRun = false;
        engine.DestroyAll(true);
        engine::Time::SetTimeScale(1.0f);
        Profile::currentLevel.reset();
        Profile::currentLevelsList.reset();
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }

    static std::shared_ptr<LevelInfo> Parse(const std::string& json) {
        std::string error;
        std::shared_ptr<LevelInfo> level = LevelInfo::Parse(json, &error);
        EXPECT_TRUE(level) << error;
        return level;
    }
    // The level becomes the current one of a list of its own.
    void UseLevel(const std::string& json) {
        auto list = std::make_shared<SingleLevelProfile>(Parse(json));
        Profile::currentLevelsList = list;
        Profile::currentLevel = list->levels().front();
    }
    void UseRunner(const std::string& json) {
        Level::Options o;
        o.runnerLevel = Parse(json);
        Level::Configure(o);
        Profile::currentLevelsList = Profile::runner;
    }
    // Builds the scene and runs its first frame; `release` taps the start message.
    void Open(bool release = true) {
        scene = engine::Templates::Instantiate("Scenes/Level");
        ASSERT_NE(scene, nullptr);
        level = scene->GetComponent<Level>();
        ASSERT_NE(level, nullptr);
        Frames(1);
        if (release && level->startLevelMessage) level->startLevelMessage->OnClick();
    }
    Game& game() { return *level->game; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            input.BeginFrame();
            engine.Tick(kStep);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
    TasksWindow* tasks() { return dynamic_cast<TasksWindow*>(WindowsManager::GetOpenedWindow(TasksWindow::kType)); }
    // Runs until the predicate holds, at most `maxSeconds`; the seconds it took, or -1.
    template <typename F>
    float Until(F done, float maxSeconds = 10.0f) {
        for (int i = 0; i <= static_cast<int>(maxSeconds / kStep); ++i) {
            if (done()) return static_cast<float>(i) * kStep;
            Frames(1);
        }
        return -1.0f;
    }

    engine::Engine engine;
    engine::InputState input;
    engine::GameObject* scene = nullptr;
    Level* level = nullptr;
};

}  // namespace leveltest
