// The shared-levels service's rules, on both stores: signatures, ownership, moderation, paging,
// limits. The same cases run on SQLite and, where Debian's server is installed, on PostgreSQL.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "server/PostgresLevelStore.h"
#include "server/SharedLevelsService.h"
#include "server/SqliteLevelStore.h"
#include "server/PgCluster.h"
#include "server/ServerTestSupport.h"

using namespace servertest;
using engine::Json;

namespace {

// Calls the service's Handle in-process with signed texts and checks both the answers and the rows
// left in the store. SetUp picks the store from the test parameter, builds the service on it and
// hands it a test clock; Send signs the request and parses the answer, and Share and Page go
// through Send. Each clock reading moves time on by 1000 unless a case freezes it, which keeps
// shares in date order and feeds the rate limit. The service has to go before the store it was
// built on.
class ServiceTest : public ::testing::TestWithParam<std::string> {
protected:
    // The PostgreSQL cluster is shared between cases, so its rows are removed first, while SQLite
    // gets a new folder named after the process. A skip returns from here with store and service
    // still null, and TearDown runs all the same.
    void SetUp() override {
        if (GetParam() == "postgres") {
            const std::string& url = PgCluster::Shared().url();
            if (url.empty()) GTEST_SKIP() << "no PostgreSQL server installed here";
            auto pg = std::make_unique<server::PostgresLevelStore>(url);
            // Each case starts from an empty table.
            for (const auto& level : pg->List()) pg->Remove(level.id, level.player);
            store = std::move(pg);
        } else {
            dir = std::filesystem::path(::testing::TempDir()) / ("service-" + std::to_string(::getpid()));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            store = std::make_unique<server::SqliteLevelStore>((dir / "levels.db").string());
        }
        server::ServiceOptions options;
        options.signingKey = kKey;
        // Unfrozen, the first reading gives 1'700'000'001'000 and the next 1'700'000'002'000. The
        // atomic add returns the new value, so threads reading at once still get different times.
        options.clock = [this] { return frozen ? now.load() : (now += 1000); };
        service = std::make_unique<server::SharedLevelsService>(*store, options);
    }
    void TearDown() override {
        // The service goes first because it was built on *store. Resetting a null pointer does
        // nothing, so a skipped case gets through here too.
        service.reset();
        store.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    // Signs the request, and the level text if there is one, with the key the service was given;
    // without a level both optionals stay empty. Refusals have to be JSON as well, since each body
    // is parsed here.
    Json::Value Send(const std::string& request, const std::string* level = nullptr, int* http = nullptr) {
        std::optional<std::string> json, jsonKey;
        if (level) {
            json = *level;
            jsonKey = Sign(*level);
        }
        auto answer = service->Handle(request, Sign(request), json, jsonKey);
        if (http) *http = answer.httpStatus;
        auto parsed = Json::Parse(answer.body);
        EXPECT_TRUE(parsed.ok) << answer.body;
        return parsed.value;
    }
    Json::Value Share(const std::string& player, const std::string& id, const std::string& level = LevelText()) {
        return Send(Command("share", player, "{\"id\":\"" + id + "\"}"), &level);
    }
    Json::Value Page(int status, int sorting, int page) {
        return Send("{\"command\":\"levels\",\"player\":\"p\",\"status\":" + std::to_string(status) +
                    ",\"sorting\":" + std::to_string(sorting) + ",\"page\":" + std::to_string(page) + "}");
    }
    static std::string AnswerOf(const Json::Value& v) { return Json::GetString(v, "answer"); }

    std::filesystem::path dir;
    std::unique_ptr<server::LevelStore> store;
    std::unique_ptr<server::SharedLevelsService> service;
    std::atomic<long long> now{1'700'000'000'000};
    std::atomic<bool> frozen{false};  // the clock stands still: no rate refill
};

TEST_P(ServiceTest, SharedLevelIsListedWithItsContentAndStatus) {
    EXPECT_EQ(AnswerOf(Share("alice", "alice-1", LevelText("say \\\"hi\\\" {to} \\\\ you"))), "ok");
    auto page = Page(1, 0, 0);
    ASSERT_EQ(AnswerOf(page), "ok");
    EXPECT_EQ(Json::GetInt(page, "levelsCount"), 1);
    const auto& levels = Json::GetArray(page, "levels");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(Json::GetString(levels[0], "id"), "alice-1");
    EXPECT_EQ(Json::GetString(levels[0], "player"), "alice");
    EXPECT_EQ(Json::GetInt(levels[0], "status"), 1);
    // The level arrives as a nested object, its texts intact.
    const auto& json = Json::GetObject(levels[0], "json");
    EXPECT_EQ(Json::GetString(Json::GetArray(Json::GetArray(json, "rtn")[0], "dtl")[0], "txt"),
              "say \"hi\" {to} \\ you");

    // Bob may ask about a level he doesn't own. Ids come back in the order asked, and an unknown
    // one gets status 0 without failing the command.
    auto status = Send(Command("status", "bob", "{\"id\":\"alice-1\"},{\"id\":\"nobody\"}"));
    const auto& statuses = Json::GetArray(status, "levels");
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(Json::GetString(statuses[0], "id"), "alice-1");
    EXPECT_EQ(Json::GetInt(statuses[0], "status"), 1);
    EXPECT_EQ(Json::GetString(statuses[1], "id"), "nobody");
    EXPECT_EQ(Json::GetInt(statuses[1], "status"), 0);
}

TEST_P(ServiceTest, RefusalsChangeNothing) {
    ASSERT_EQ(AnswerOf(Share("alice", "alice-1")), "ok");
    const std::string level = LevelText("other");
    struct Case {
        const char* name;
        std::string request, key;
        std::optional<std::string> json, jsonKey;
        int http;
    };
    const std::string share = Command("share", "mallory", "{\"id\":\"m-1\"}");
    // Signature and level are both good here, so only the ownership of alice-1 is left as a reason
    // to refuse.
    const std::string steal = Command("share", "mallory", "{\"id\":\"alice-1\"}");
    const std::string del = Command("delete", "mallory", "{\"id\":\"alice-1\"}");
    // The owner signs this correctly, yet status 3 can't be reached by a player's own command; the
    // next test sets it through the store.
    const std::string approve = "{\"command\":\"update\",\"player\":\"alice\",\"levels\":[{\"id\":\"alice-1\",\"status\":3}]}";
    // 5u << 20 is 5,242,880 bytes. The text is properly signed, and the expected 413 tells this
    // refusal from the others, which answer 200 with an error body.
    const std::string huge(5u << 20, ' ');
    // After the name come the request, its key, the level, its key and the HTTP status. The level
    // with mr 7 is valid, signed JSON, but its rtn is empty, so there is no routine to start from.
    const std::vector<Case> cases = {
        {"wrong signature", share, Sign(share + "x"), level, Sign(level), 200},
        {"signed with another key", share, engine::Md5Hex(share + "ffffffffffffffffffffffffffffffff"), level,
         Sign(level), 200},
        {"tampered level text", share, Sign(share), level + " ", Sign(level), 200},
        {"level without its signature", share, Sign(share), level, std::nullopt, 200},
        {"broken level", share, Sign(share), "{\"rtn\":", Sign("{\"rtn\":"), 200},
        {"level without main routine", share, Sign(share), "{\"mr\":7,\"rtn\":[]}", Sign("{\"mr\":7,\"rtn\":[]}"), 200},
        {"another player's id", steal, Sign(steal), level, Sign(level), 200},
        {"another player's delete", del, Sign(del), std::nullopt, std::nullopt, 200},
        {"player approving own level", approve, Sign(approve), std::nullopt, std::nullopt, 200},
        {"oversize level", share, Sign(share), huge, Sign(huge), 413},
        {"not JSON", "{oops", Sign("{oops"), std::nullopt, std::nullopt, 200},
        {"no player", "{\"command\":\"levels\"}", Sign("{\"command\":\"levels\"}"), std::nullopt, std::nullopt, 200},
        {"unknown command", Command("drop", "alice", ""), Sign(Command("drop", "alice", "")), std::nullopt,
         std::nullopt, 200},
    };
    // Handle is called directly because Send would sign each request correctly.
    for (const auto& c : cases) {
        auto answer = service->Handle(c.request, c.key, c.json, c.jsonKey);
        EXPECT_EQ(answer.httpStatus, c.http) << c.name;
        EXPECT_EQ(Json::GetString(Json::Parse(answer.body).value, "answer"), "error") << c.name << ": " << answer.body;
    }
    // No refused command may leave a trace: m-1 was not added, and alice-1 keeps its owner, status
    // and text.
    auto all = store->List();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, "alice-1");
    EXPECT_EQ(all[0].player, "alice");
    EXPECT_EQ(all[0].status, 1);
    EXPECT_EQ(store->Find("alice-1")->json, LevelText());
}

TEST_P(ServiceTest, OwnersReplaceAndWithdrawAndModerationDecidesTheCommonList) {
    ASSERT_EQ(AnswerOf(Share("alice", "a-1")), "ok");
    ASSERT_EQ(AnswerOf(Share("alice", "a-2")), "ok");
    // Moderation goes straight to the store here. a-1 moves to 3 while a-2 stays at 1, so each
    // status lists one level.
    ASSERT_TRUE(store->SetStatus("a-1", 3));
    EXPECT_EQ(Json::GetInt(Page(3, 0, 0), "levelsCount"), 1);
    EXPECT_EQ(Json::GetInt(Page(1, 0, 0), "levelsCount"), 1);

    // New content goes back to review.
    ASSERT_EQ(AnswerOf(Share("alice", "a-1", LevelText("second"))), "ok");
    EXPECT_EQ(Json::GetInt(Page(3, 0, 0), "levelsCount"), 0);
    EXPECT_EQ(store->Find("a-1")->status, 1);
    EXPECT_EQ(store->Find("a-1")->json, LevelText("second"));

    const std::string update = "{\"command\":\"update\",\"player\":\"alice\",\"levels\":[{\"id\":\"a-2\",\"status\":1}]}";
    const std::string third = LevelText("third");
    EXPECT_EQ(AnswerOf(Send(update, &third)), "ok");
    EXPECT_EQ(store->Find("a-2")->json, third);

    EXPECT_EQ(AnswerOf(Send(Command("delete", "alice", "{\"id\":\"a-2\"}"))), "ok");
    EXPECT_FALSE(store->Find("a-2"));
    // The row is already gone, so a repeated delete is an error and not a silent success.
    EXPECT_EQ(AnswerOf(Send(Command("delete", "alice", "{\"id\":\"a-2\"}"))), "error");
}

TEST_P(ServiceTest, PagesOfTwentyNewestOrBestRatedFirst) {
    for (int i = 0; i < 45; ++i) ASSERT_EQ(AnswerOf(Share("p" + std::to_string(i % 3), "l" + std::to_string(i))), "ok");
    struct Case {
        int page;
        size_t size;
        const char* first;
    };
    // Pages count from 0: page 0 runs from l44 to l25, page 1 from l24 to l5, page 2 from l4 to
    // l0. Page 3 is past the end and empty, but levelsCount stays 45 because it is the total for
    // the status.
    for (const Case& c : {Case{0, 20, "l44"}, Case{1, 20, "l24"}, Case{2, 5, "l4"}, Case{3, 0, ""}}) {
        auto answer = Page(1, 0, c.page);
        EXPECT_EQ(Json::GetInt(answer, "levelsCount"), 45);
        const auto& levels = Json::GetArray(answer, "levels");
        ASSERT_EQ(levels.size(), c.size) << "page " << c.page;
        if (c.size) {
            EXPECT_EQ(Json::GetString(levels[0], "id"), c.first) << "page " << c.page;
        }
    }
    // Ratings are set on the service side; equal ratings fall back to the newest.
    auto rated = store->Find("l3");
    rated->rating = 4.5;
    store->Remove("l3", rated->player);
    store->Put(*rated);
    auto byRating = Json::GetArray(Page(1, 1, 0), "levels");
    EXPECT_EQ(Json::GetString(byRating[0], "id"), "l3");
    EXPECT_EQ(Json::GetString(byRating[1], "id"), "l44");
}

TEST_P(ServiceTest, ManyPlayersAtOnceKeepTheirOwnLevels) {
    constexpr int kPlayers = 50, kEach = 40;
    std::atomic<int> ok{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Stepping by 8 gives each player to one thread, so a player's own shares stay in
            // order while different players overlap. Thread 0 takes players 0, 8 and so on up to
            // 48.
            for (int p = t; p < kPlayers; p += 8)
                for (int i = 0; i < kEach; ++i) {
                    std::string player = "player" + std::to_string(p);
                    std::string level = LevelText(player + "-" + std::to_string(i));
                    // i % 10 makes a player's 40 shares hit ten ids four times each, so 2000
                    // commands succeed but only 500 rows remain.
                    std::string request = Command("share", player, "{\"id\":\"" + player + "-" + std::to_string(i % 10) + "\"}");
                    auto answer = service->Handle(request, Sign(request), level, Sign(level));
                    if (answer.body.find("\"answer\":\"ok\"") != std::string::npos) ++ok;
                }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(ok.load(), kPlayers * kEach);
    auto all = store->List();
    ASSERT_EQ(all.size(), static_cast<size_t>(kPlayers * 10));
    for (const auto& level : all) {
        // rfind with position 0 matches only at the start. The dash matters: without it player1
        // would also match the ids of player10.
        EXPECT_EQ(level.id.rfind(level.player + "-", 0), 0u) << level.id << " held by " << level.player;
        auto full = store->Find(level.id);
        // The last share of each id wins, and its text names its own player.
        EXPECT_NE(full->json.find(level.player + "-"), std::string::npos);
    }
}

TEST_P(ServiceTest, OnePlayerFloodingIsTurnedAwayOthersAreNot) {
    // A still clock gives nothing back, so the number that passes is exactly the burst, however
    // slowly the loop runs.
    frozen = true;
    int http = 0, passed = 0, refused = 0;
    for (int i = 0; i < 100; ++i) {
        auto answer = Send(Command("status", "flood", "{\"id\":\"x\"}"), nullptr, &http);
        (http == 429 ? refused : passed)++;
        if (http == 429) {
            EXPECT_EQ(AnswerOf(answer), "error");
        }
    }
    EXPECT_EQ(passed, 60);  // the burst
    EXPECT_EQ(refused, 40);
    // The allowance is kept per player: quiet is served at the same frozen time at which flood is
    // refused.
    Send(Command("status", "quiet", "{\"id\":\"x\"}"), nullptr, &http);
    EXPECT_EQ(http, 200);
    // Five commands a second come back.
    frozen = false;
    Send(Command("status", "flood", "{\"id\":\"x\"}"), nullptr, &http);
    EXPECT_EQ(http, 200);
}

// The parameter becomes the end of the test's name, as in
// Stores/ServiceTest.RefusalsChangeNothing/sqlite. GoogleTest takes only letters, digits and
// underscores there, so another store's name must keep to them.
INSTANTIATE_TEST_SUITE_P(Stores, ServiceTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
