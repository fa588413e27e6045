// The server program itself on loopback: form posts over HTTP from many players at once, the
// moderator's commands on the same database, and what HTTP itself refuses.
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "ProgramRun.h"
#include "server/ServerTestSupport.h"

using namespace servertest;
using engine::Json;

namespace {

// The outcome of one post. An http of 0 means no response came at all, so a lost connection can't
// pass for a status.
struct Posted {
    int http = 0;
    Json::Value answer;
};

// Sends a signed form post. The request and the level text each carry a signature of their own,
// and the level's two fields are added only when a level is given, as for a share.
Posted Post(httplib::Client& client, const std::string& request, const std::string* level = nullptr) {
    httplib::Params form{{"request", request}, {"key", Sign(request)}};
    if (level) {
        form.emplace("json", *level);
        form.emplace("jsonkey", Sign(*level));
    }
    Posted p;
    if (auto res = client.Post("/levelDB/velmora/", form)) {
        p.http = res->status;
        p.answer = Json::Parse(res->body).value;
    }
    return p;
}

// The server program's own commands (list, approve, reject) on a database.
testsupport::ProgramRun RunServerCommand(const std::filesystem::path& db, const std::string& args) {
    // The database option goes first, so args can be a moderator's command or plain start options
    // such as "--port 0".
    return testsupport::RunProgram(TIBERON_SERVER_PATH, "--db " + testsupport::Quote(db.string()) + " " + args,
                                   "TIBERON_SHARING_KEY=");
}

// Gives each test an empty folder. The process id in its name keeps test programs running side by
// side apart, and clearing it first removes what an earlier run may have left. A server declared
// in a test body is destroyed before TearDown deletes the folder under it.
class ServerProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) / ("server-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(ServerProgramTest, TenThousandCommandsFromManyPlayersAllAnsweredAndKeptApart) {
    ServerProcess server(dir / "levels.db", "--burst 1000");
    ASSERT_GT(server.port(), 0);
    constexpr int kThreads = 8, kPlayers = 100, kPerPlayer = 100;  // 10,000 commands
    std::atomic<int> right{0}, wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing it. Thread t
        // plays players t, t + 8, t + 16 and so on, so one player's commands stay in order while
        // different players' overlap.
        threads.emplace_back([&, t] {
            httplib::Client client("127.0.0.1", server.port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            for (int p = t; p < kPlayers; p += kThreads) {
                const std::string player = "player" + std::to_string(p);
                for (int i = 0; i < kPerPlayer; ++i) {
                    // Ids repeat every 5 commands and kinds every 4, so each player shares each of
                    // its five ids, most of them again and again. Id 3 is asked about at i = 3 but
                    // first shared at i = 8, so a status request for a level not yet there must
                    // also answer ok.
                    const std::string id = player + "-" + std::to_string(i % 5);
                    Posted answer;
                    if (i % 4 == 3) {
                        answer = Post(client, Command("status", player, "{\"id\":\"" + id + "\"}"));
                    } else if (i % 4 == 2) {
                        answer = Post(client, "{\"command\":\"levels\",\"player\":\"" + player +
                                                  "\",\"status\":1,\"sorting\":0,\"page\":0}");
                    } else {
                        const std::string level = LevelText(id);
                        answer = Post(client, Command("share", player, "{\"id\":\"" + id + "\"}"), &level);
                    }
                    (answer.http == 200 && Json::GetString(answer.answer, "answer") == "ok" ? right : wrong)++;
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(right.load(), kPlayers * kPerPlayer);
    EXPECT_EQ(wrong.load(), 0);

    // Every player's five levels are there, each holding its own text.
    httplib::Client client("127.0.0.1", server.port());
    auto first = Post(client, "{\"command\":\"levels\",\"player\":\"x\",\"status\":1,\"sorting\":0,\"page\":0}");
    // Shares of the same id replace one another: 100 players with five ids give 500 levels,
    // however many shares were sent.
    EXPECT_EQ(Json::GetInt(first.answer, "levelsCount"), kPlayers * 5);
    for (const auto& level : Json::GetArray(first.answer, "levels")) {
        const std::string id = Json::GetString(level, "id");
        // An rfind limited to position 0 tests for a prefix: the id must begin with the name of
        // the player it is listed under.
        EXPECT_EQ(id.rfind(Json::GetString(level, "player") + "-", 0), 0u);
        const auto& details = Json::GetArray(Json::GetArray(Json::GetObject(level, "json"), "rtn")[0], "dtl");
        EXPECT_EQ(Json::GetString(details[0], "txt"), id);
    }
}

// The commands run as separate processes on the database the server has open, and its next answer
// must already show their changes.
TEST_F(ServerProgramTest, ModeratorApprovesAndRejectsWhileTheServerRuns) {
    ServerProcess server(dir / "levels.db");
    ASSERT_GT(server.port(), 0);
    httplib::Client client("127.0.0.1", server.port());
    const std::string level = LevelText();
    for (const char* id : {"a-1", "a-2"})
        ASSERT_EQ(Post(client, Command("share", "alice", std::string("{\"id\":\"") + id + "\"}"), &level).http, 200);

    auto approved = RunServerCommand(dir / "levels.db", "approve a-1");
    EXPECT_EQ(approved.out, "a-1 approved\n");
    EXPECT_EQ(approved.status, 0);
    EXPECT_EQ(RunServerCommand(dir / "levels.db", "reject a-2").status, 0);
    // An unknown id exits with status 1 and puts its message on the error stream, not among the
    // results.
    auto missing = RunServerCommand(dir / "levels.db", "approve nothing");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "tiberon-server: no level nothing\n");
    std::string list = RunServerCommand(dir / "levels.db", "list").out;
    EXPECT_NE(list.find("a-1\talice\tapproved"), std::string::npos) << list;
    EXPECT_NE(list.find("a-2\talice\trejected"), std::string::npos) << list;

    // Status 3 lists approved levels to any player: bob sees alice's a-1 but not the rejected a-2.
    auto common = Post(client, "{\"command\":\"levels\",\"player\":\"bob\",\"status\":3,\"sorting\":0,\"page\":0}");
    ASSERT_EQ(Json::GetArray(common.answer, "levels").size(), 1u);
    EXPECT_EQ(Json::GetString(Json::GetArray(common.answer, "levels")[0], "id"), "a-1");
}

TEST_F(ServerProgramTest, HttpLimitsAndBadStarts) {
    ServerProcess server(dir / "levels.db");
    ASSERT_GT(server.port(), 0);
    httplib::Client client("127.0.0.1", server.port());
    // 20 << 20 is 20 MiB, which must be refused with 413 for its size alone; the form isn't signed
    // either.
    const std::string huge(20u << 20, 'x');
    auto res = client.Post("/levelDB/velmora/", "request=" + huge, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    res = client.Post("/elsewhere/", "request=x", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);

    // No signing key: refused before listening.
    auto keyless = RunServerCommand(dir / "other.db", "--port 0");
    // A refused start exits with 2, while a command that fails, as on a database in a folder that
    // doesn't exist, exits with 1.
    EXPECT_EQ(keyless.status, 2) << keyless.err;
    EXPECT_EQ(RunServerCommand(dir / "no-such-folder" / "x.db", "list").status, 1);
}

}  // namespace
