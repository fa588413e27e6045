// Level sharing end to end on loopback: the real server program with a temporary database, two
// players with their own data folders, and the moderator in between.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "engine/Preferences.h"
#include "level/Info.h"
#include "profile/Profile.h"
#include "server/ServerTestSupport.h"
#include "sharing/SharedLevelsProfile.h"
#include "sharing/SharedLevelsPublisher.h"
#include "sharing/SharingTestSupport.h"

using namespace sharingtest;

namespace {

// Plays publishing, fetching, approving and withdrawing through the server program, the client and
// the profiles. Only the data folder tells the players apart: StartAs swaps the current
// preferences and rebuilds Profile, so objects taken earlier belong to the earlier start. Requests
// finish while Until steps frames. Moderate runs the same program as a separate command on the
// database file that the running server uses, and returns what it printed.
class SharingEndToEndTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Info outlives a single test, so it is set up once per process.
        if (!Info::IsInited()) {
            ASSERT_TRUE(Info::Init());
        }
        dir = std::filesystem::path(::testing::TempDir()) / ("sharing-e2e-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "alice");
        std::filesystem::create_directories(dir / "bob");
    }
    void TearDown() override {
        // The base class destroys the client and switches to in-memory preferences first, so the
        // players' stores are no longer current when their folders are removed.
        ClientTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // A start of the game on that player's data folder: the store opened, the profile built.
    void StartAs(const char* player) {
        engine::Preferences::SetCurrent(engine::Preferences::Open(dir / player));
        Profile::Init();
    }
    SharedLevelsProfile& List(const std::shared_ptr<LevelsListProfile>& list) {
        auto* shared = dynamic_cast<SharedLevelsProfile*>(list.get());
        EXPECT_NE(shared, nullptr);
        return *shared;
    }
    // Both callbacks set done, so a failure ends the wait at once; the result is true only if the
    // success callback ran.
    bool Fetch(const std::shared_ptr<LevelsListProfile>& list) {
        bool done = false, ok = false;
        List(list).LoadSharedLevels(SharedLevelsSorting::ByDate, 0, [&] { done = ok = true; },
                                    [&](const std::string&) { done = true; });
        return Until([&] { return done; }) && ok;
    }
    std::string Moderate(const std::string& args) {
        return testsupport::RunProgram(TIBERON_SERVER_PATH,
                                       "--db " + testsupport::Quote((dir / "levels.db").string()) + " " + args)
            .out;
    }

    std::filesystem::path dir;
};

TEST_F(SharingEndToEndTest, PublishedFetchedApprovedAndProgressKept) {
    // As a local, the server is stopped and waited for when the body ends, before TearDown removes
    // its database. A port of 0 would mean that none was read from its first line.
    servertest::ServerProcess server(dir / "levels.db");
    ASSERT_GT(server.port(), 0);
    Connect(server.host());

    // Alice builds a level and publishes it.
    StartAs("alice");
    std::string problem;
    std::shared_ptr<LevelInfo> content = LevelInfo::Parse(servertest::LevelText("by alice"), &problem);
    ASSERT_TRUE(content) << problem;
    auto mine = Profile::editor->AddLevel(content);
    ASSERT_TRUE(mine);
    bool published = false;
    std::string error;
    SharedLevelsPublisher::Publish(mine, [&] { published = true; }, [&](const std::string& m) { error = m; });
    ASSERT_TRUE(Until([&] { return published || !error.empty(); })) << error;
    ASSERT_TRUE(published) << error;
    // A copy, because the id is needed after Profile has been rebuilt for the other player.
    const std::string sharedId = mine->sharedId();
    EXPECT_FALSE(sharedId.empty());
    EXPECT_EQ(mine->sharedStatus(), SharedLevelStatus::Shared);
    EXPECT_NE(engine::Preferences::Current().GetString("Editor.Levels").find(sharedId), std::string::npos);

    // Bob sees it in the shared list and completes it.
    StartAs("bob");
    ASSERT_TRUE(Fetch(Profile::shared));
    auto& shared = List(Profile::shared);
    ASSERT_EQ(shared.levels().size(), 1u);
    auto fetched = shared.levels()[0];
    EXPECT_EQ(fetched->id(), sharedId);
    ASSERT_TRUE(fetched->info() && fetched->info()->mainRoutine);
    EXPECT_EQ(fetched->info()->mainRoutine->nodes.size(), 2u);
    fetched->SetState(LevelState::Completed);

    // After a restart and a new fetch, the same progress comes back with the level.
    StartAs("bob");
    // Nothing has been fetched since this restart, so the completed level can only come from what
    // Bob's folder kept.
    EXPECT_TRUE(List(Profile::shared).GetCompletedLevelById(sharedId));
    ASSERT_TRUE(Fetch(Profile::shared));
    ASSERT_EQ(List(Profile::shared).levels().size(), 1u);
    EXPECT_EQ(List(Profile::shared).levels()[0]->state(), LevelState::Completed);
    // This asks for the same object, not an equal one: the fetch has to reuse the restored
    // profile, or progress would be split between two.
    EXPECT_EQ(List(Profile::shared).levels()[0], List(Profile::shared).GetCompletedLevelById(sharedId));

    // Not in the common list until the moderator approves it.
    ASSERT_TRUE(Fetch(Profile::common));
    EXPECT_TRUE(List(Profile::common).levels().empty());
    EXPECT_EQ(Moderate("approve " + sharedId), sharedId + " approved\n");
    ASSERT_TRUE(Fetch(Profile::common));
    ASSERT_EQ(List(Profile::common).levels().size(), 1u);
    EXPECT_EQ(List(Profile::common).levels()[0]->sharedStatus(), SharedLevelStatus::Approved);

    // Alice's next start learns the verdict and stores it.
    StartAs("alice");
    auto again = Profile::editor->GetLevelBySharedId(sharedId);
    ASSERT_TRUE(again);
    // The new status arrives through a request, so frames have to run before it shows.
    ASSERT_TRUE(Until([&] { return again->sharedStatus() == SharedLevelStatus::Approved; }));
    StartAs("alice");
    // No frame is stepped after this start, so the approved status has to come from Alice's saved
    // data.
    EXPECT_EQ(Profile::editor->GetLevelBySharedId(sharedId)->sharedStatus(), SharedLevelStatus::Approved);

    // Bob cannot withdraw Alice's level; Alice can.
    StartAs("bob");
    bool bobDone = false;
    std::string bobError;
    // Bob didn't publish this level, so a profile is made by hand and given Alice's shared id to
    // send the request from his side.
    auto stolen = std::make_shared<LevelProfile>(std::string("x"));
    stolen->SetSharedId(sharedId);
    SharedLevelsPublisher::Withdraw(stolen, [&] { bobDone = true; }, [&](const std::string& m) { bobError = m; });
    ASSERT_TRUE(Until([&] { return bobDone || !bobError.empty(); }));
    EXPECT_FALSE(bobDone);
    StartAs("alice");
    bool withdrawn = false;
    SharedLevelsPublisher::Withdraw(Profile::editor->GetLevelBySharedId(sharedId), [&] { withdrawn = true; },
                                    [&](const std::string& m) { error = m; });
    ASSERT_TRUE(Until([&] { return withdrawn || !error.empty(); }));
    EXPECT_TRUE(withdrawn) << error;
    EXPECT_EQ(Moderate("list"), "");
}

TEST_F(SharingEndToEndTest, AFailedFetchLeavesTheListAsItWas) {
    Connect("http://127.0.0.1:1/");
    StartAs("bob");
    auto& shared = List(Profile::shared);
    // The count of 12 shows in the saved text as lc and vc, so the comparison at the end works on
    // a known, non-empty record. Comparing the whole text would reveal a value saved before the
    // load had succeeded.
    shared.SetLevelsCount(12);
    const std::string before = engine::Preferences::Current().GetString("Shared.Info");
    bool failed = false;
    std::string message;
    // The success callback does nothing, so a load that succeeded would let the wait run out and
    // fail the test.
    shared.LoadSharedLevels(SharedLevelsSorting::ByRating, 3, [] {}, [&](const std::string& m) {
        failed = true;
        message = m;
    });
    ASSERT_TRUE(Until([&] { return failed; }));
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(shared.isLoaded());
    EXPECT_EQ(engine::Preferences::Current().GetString("Shared.Info"), before);
    EXPECT_EQ(before, "{\"lp\":0,\"lc\":12,\"vc\":12}");
}

}  // namespace
