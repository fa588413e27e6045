// The profile's records on a store on disk, with a game process killed while it saves.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Preferences.h"
#include "profile/Profile.h"
#include "profile/ProfileTestSupport.h"

using namespace profile_test;
namespace fs = std::filesystem;

namespace {
// Works on a real folder named after the process id, so parallel runs don't share files. The
// folder outlives each round of the test, so a later round starts from what the killed process
// left behind.
class ProfileDurabilityTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        LoadCatalogues();
        dir_ = fs::temp_directory_path() / ("tiberon-durability-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override {
        engine::Preferences::SetCurrent(nullptr);
        Profile::Init();
        fs::remove_all(dir_);
        StoreTest::TearDown();
    }
    fs::path dir_;
};

// What a player does quickly: spend and earn skips, win and skip levels, make custom levels.
[[noreturn]] void PlayUntilKilled(const fs::path& dir, int readyFd) {
    engine::Preferences::SetCurrent(engine::Preferences::Open(dir));
    Profile::Init();
    const auto& levels = Profile::preset->levels();
    for (int i = 0;; ++i) {
        Profile::SetSkipsCount(i);
        levels[static_cast<size_t>(i) % levels.size()]->tasks()[1]->SetLastValue(static_cast<float>(i));
        levels[static_cast<size_t>(i) % levels.size()]->SetState(i % 2 ? LevelState::Skipped : LevelState::Uncompleted);
        // Additions at 0, 5, 10 and removals at 0, 7, 14 overlap: within 35 passes there are seven
        // additions and five removals, so the list keeps changing but slowly grows.
        if (i % 5 == 0) Profile::custom->AddLevel();
        if (i % 7 == 0 && !Profile::custom->levels().empty())
            Profile::custom->RemoveLevel(Profile::custom->levels().front()->id());
        // Sent once, after the skips count has been set to 20, so the parent knows that at least
        // that much was saved.
        if (i == 20) {
            char c = 1;
            (void)::write(readyFd, &c, 1);
        }
    }
}
}  // namespace

TEST_F(ProfileDurabilityTest, KilledWhileSavingEveryRecordStillReads) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child never gets past this call, so it can't run the parent's checks below.
        if (pid == 0) {
            ::close(ready[0]);
            PlayUntilKilled(dir_, ready[1]);
        }
        ::close(ready[1]);
        char c;
        // Blocks until the child has made its first 20 passes. As the parent has closed its own
        // write end, a child that dies early gives a result of 0 here and not a hang.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        // Waits 5, 16, 27 and 38 ms over the rounds, so the kill lands at different points of the
        // saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 11 * round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        // Opened only after waitpid has returned, when the child can no longer write to the
        // folder.
        engine::Preferences::SetCurrent(engine::Preferences::Open(dir_));
        ASSERT_TRUE(Store().setAsideFile().empty());
        logged.clear();
        Profile::Init();
        EXPECT_TRUE(logged.empty()) << logged.front();
        for (const auto& key : Store().Keys()) EXPECT_EQ(key.find(".corrupt"), std::string::npos) << key;
        EXPECT_GE(Profile::skipsCount(), 20);
        // Every custom level has its content and no content is left without its level.
        for (const auto& level : Profile::custom->levels()) {
            EXPECT_TRUE(Store().HasKey("Custom.Level" + level->id())) << level->id();
            EXPECT_TRUE(Profile::custom->LoadLevelInfo(level->id())->info()->loaded);
        }
        for (const auto& key : Store().Keys()) {
            // The prefix is 12 characters long, so "Custom.Level7" gives the id "7".
            // "Custom.Levels" shares the prefix but is the list itself.
            if (key.rfind("Custom.Level", 0) == 0 && key != "Custom.Levels") {
                EXPECT_TRUE(Profile::custom->GetLevel(key.substr(12))) << key;
            }
        }
        engine::Preferences::SetCurrent(nullptr);
    }
}
