// Runner records on the leaderboards: which bests are reported and as what, the boards kept on
// this device, and signing in half a second after launch (or never, without an account).
#include "social/SocialManager.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "profile/Profile.h"
#include "profile/Settings.h"
#include "social/LeaderboardsWindow.h"
#include "social/LocalGameServices.h"

namespace {

// Follows the runner's records from a stored best to the board kept in the preferences. The first
// two tests call the conversions directly: best to reported value, score into a board, board to
// text. The others use a fixture with preferences held in memory and an engine ticked by hand, so
// the delayed sign-in runs on simulated time. SocialManager takes the bests from Profile and hands
// them to the local services, which write each board under a key of its own, and the tests read
// that key back.
TEST(SocialManagerTest, ReportedValuesRoundHalvesToEvenAndTheTopSpeedGoesInTenths) {
    struct Case {
        int board;
        float best;
        bool reported;
        long long value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Board 2 is multiplied by ten before rounding: 12.34 becomes 123.4 and then 123, and 0.25
    // becomes 2.5 and then the even 2. What rounds to zero (0.4) is not reported, nor are negative
    // bests, NaN, infinity or a best too large for a long long.
    const Case cases[] = {
        {0, 0.0f, false, 0},   {0, 2.5f, true, 2},     {0, 3.5f, true, 4},   {1, 7.0f, true, 7},
        {2, 12.34f, true, 123}, {2, 0.25f, true, 2},    {0, 0.4f, false, 0},  {0, -3.0f, false, 0},
        {0, std::nanf(""), false, 0}, {0, inf, false, 0}, {2, 1e30f, false, 0},
    };
    for (const auto& c : cases) {
        long long value = -1;
        EXPECT_EQ(SocialManager::ReportedValue(c.board, c.best, value), c.reported) << c.board << " " << c.best;
        // The output value has a meaning only when the best is reported, so it is not compared
        // otherwise.
        if (c.reported) {
            EXPECT_EQ(value, c.value) << c.board << " " << c.best;
        }
    }
}

TEST(SocialManagerTest, BoardsKeepTenDistinctScoresBestFirst) {
    std::vector<LeaderboardEntry> board;
    // Fourteen scores with 5 and 9 given twice make twelve distinct ones, 1 to 12; a board holds
    // ten, so 1 and 2 drop off the end.
    for (long long v : {5, 9, 5, 1, 12, 9, 3, 8, 2, 7, 6, 4, 10, 11})
        board = LocalGameServices::WithScore(std::move(board), v, 1000 + v);
    ASSERT_EQ(board.size(), 10u);
    std::vector<long long> values;
    for (const auto& e : board) values.push_back(e.value);
    EXPECT_EQ(values, (std::vector<long long>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_EQ(LocalGameServices::BoardText({{12, 1700000000}, {3, 5}}),
              "[{\"v\":12,\"t\":1700000000},{\"v\":3,\"t\":5}]");
    // Board 2 holds tenths, so its values are shown divided by ten with one decimal; the distance
    // on board 0 is shown as it is.
    EXPECT_EQ(LeaderboardsWindow::ValueText(2, 123), "12.3");
    EXPECT_EQ(LeaderboardsWindow::ValueText(2, 7), "0.7");
    EXPECT_EQ(LeaderboardsWindow::ValueText(0, 250), "250");
    // This moment is 22:13:20 UTC; two hours further east it is already the 15th, so the expected
    // text is the UTC date.
    EXPECT_EQ(LeaderboardsWindow::DateText(1700000000), "2023-11-14");
}

class SignInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Put in place before Profile::Init, so that the profile and the boards written later use
        // a fresh store that no other test has touched.
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
        Profile::Init();
        // Only the first and third runner tasks get a best. The second stays at 0, which is what
        // leaves its board unwritten in the sign-in test.
        Profile::runnerTasks[0]->UpdateFromJSON(engine::Json::Parse("{\"s\":0,\"lv\":40,\"bv\":250.5}").value);
        Profile::runnerTasks[2]->UpdateFromJSON(engine::Json::Parse("{\"s\":0,\"lv\":3,\"bv\":12.34}").value);
        services = engine::GameObject::Create("GameServices")->AddComponent<LocalGameServices>();
    }
    // The settings, the log sink and the preferences are shared by all tests in the program.
    // Reload comes after ClearOverrides, so that the board ids one test has overridden do not stay
    // in force for the next.
    void TearDown() override {
        Settings::ClearOverrides();
        Settings::Reload();
        engine::Log::SetSink(nullptr);
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    // Ticks whole frames of a sixtieth of a second and cuts off any remainder. Half a second is 30
    // ticks: Run(0.4f) makes 24 and stays short of it, and a further Run(0.2f) makes 12 more and
    // passes it.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Tick(1.0f / 60.0f);
    }
    // The default text tells a board that was never written from one stored as an empty list.
    std::string Board(const std::string& id) {
        return engine::Preferences::Current().GetString(LocalGameServices::BoardKey(id), "<none>");
    }

    engine::Engine engine;
    LocalGameServices* services = nullptr;
    int authenticated = 0;
};

TEST_F(SignInTest, SignedInHalfASecondLaterThenTheBestsAreReported) {
    // OnAuthenticate is static and outlives the fixture, so the handler, which holds `this`, is
    // connected only for the length of this test.
    engine::ScopedConnection watch = SocialManager::OnAuthenticate.Add([this] { ++authenticated; });
    SocialManager::Init(services, services);
    EXPECT_FALSE(SocialManager::isAuthenticated());
    Run(0.4f);
    EXPECT_FALSE(SocialManager::isAuthenticated());
    Run(0.2f);
    EXPECT_TRUE(SocialManager::isAuthenticated());
    EXPECT_EQ(authenticated, 1);
    ASSERT_EQ(SocialManager::gpsRecordId.size(), 3u);
    // Only the start of the text is compared, because the time of the report follows it.
    EXPECT_EQ(Board(SocialManager::gpsRecordId[0]).rfind("[{\"v\":250,\"t\":", 0), 0u);  // 250.5 → 250
    EXPECT_EQ(Board(SocialManager::gpsRecordId[1]), "<none>");                            // best 0
    EXPECT_EQ(Board(SocialManager::gpsRecordId[2]).rfind("[{\"v\":123,\"t\":", 0), 0u);
    // A later record joins the board; the same score again changes nothing.
    Profile::runnerTasks[0]->UpdateFromJSON(engine::Json::Parse("{\"s\":0,\"lv\":0,\"bv\":300}").value);
    SocialManager::ReportRecords();
    SocialManager::ReportRecords();
    auto board = engine::Json::Parse(Board(SocialManager::gpsRecordId[0])).value;
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(engine::Json::GetInt(board[0], "v"), 300);
}

TEST_F(SignInTest, NoAccountOrTooFewBoardsReportNothingAmiss) {
    // The result is a text that is empty when the overrides were accepted. The new board ids count
    // from the Reload on, so both steps come before Init.
    ASSERT_TRUE(Settings::SetOverrides("{\"leaderboards\":[\"only_distance\",\"\"]}").empty());
    Settings::Reload();
    services->accountAvailable = false;
    SocialManager::Init(services, services);
    Run(1.0f);
    EXPECT_FALSE(SocialManager::isAuthenticated());
    SocialManager::ReportRecords();
    EXPECT_EQ(Board("only_distance"), "<none>");

    // Signed in with two ids, one empty: only the first board is reported.
    auto* other = engine::GameObject::Create("GameServices2")->AddComponent<LocalGameServices>();
    // A second Init puts the new services in place of those without an account and starts the
    // half-second wait afresh; 0.6 s is 36 ticks, enough to pass it.
    SocialManager::Init(other, other);
    Run(0.6f);
    ASSERT_TRUE(SocialManager::isAuthenticated());
    EXPECT_NE(Board("only_distance"), "<none>");
    EXPECT_EQ(SocialManager::gpsRecordId.size(), 2u);
}

TEST_F(SignInTest, ServicesThatWentAwayAreNeverCalled) {
    SocialManager::Init(services, services);
    Run(0.6f);
    ASSERT_TRUE(SocialManager::isAuthenticated());
    // The ticks that follow let the destruction take effect. From here on the fixture's `services`
    // pointer must not be used.
    engine::GameObject::Destroy(services->gameObject());
    Run(0.1f);
    // Still signed in for the run, but nothing reaches the destroyed services.
    SocialManager::ReportRecords();
    EXPECT_EQ(Board(SocialManager::gpsRecordId[0]).rfind("[{\"v\":250,", 0), 0u);
}

TEST_F(SignInTest, AnUnreadableBoardIsKeptAsideAndStartsAgain) {
    engine::Preferences::Current().SetString(LocalGameServices::BoardKey("b"), "{not a board");
    EXPECT_TRUE(LocalGameServices::ReadBoard("b").empty());
    bool kept = false;
    // Only the start of the key is checked: the board's own key with ".corrupt" after it, whatever
    // may follow.
    for (const auto& key : engine::Preferences::Current().Keys())
        kept |= key.rfind(LocalGameServices::BoardKey("b") + ".corrupt", 0) == 0;
    EXPECT_TRUE(kept);
}

}  // namespace
