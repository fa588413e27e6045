// The shared-levels client against a loopback server that records what it is sent: the exact
// form, the command texts and their signatures, and how every kind of answer is read.
#include "sharing/SharedLevels.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Md5.h"
#include "engine/platform/DeviceId.h"
#include "engine/web/LoopbackServer.h"
#include "sharing/SharingTestSupport.h"

using namespace sharingtest;

namespace {

// Runs the client against a canned server in the same process and checks what goes out and how
// answers come back. SetUp registers a handler that records each form body and replies with the
// current status and answer. A test sets those, makes a call whose Ok and Fail callbacks fill one
// Outcome, and steps frames with Until until it is done. The handler runs on the server's threads,
// so the tests take the mutex before they touch bodies, answer or status.
class SharedLevelsTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The route is in place before Start, and the base SetUp has set the signing key before
        // Connect makes the client. Connect gets only the root address, so the client has to add
        // this path itself.
        server.server.Post("/levelDB/velmora/", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            bodies.push_back(req.body);
            res.status = status;
            res.set_content(answer, "application/json");
        });
        ASSERT_TRUE(server.Start());
        Connect(server.url("/"));
    }

    // done says that one of the two callbacks ran, ok says which. The callbacks hold a reference,
    // so an Outcome has to live until its call has finished.
    struct Outcome {
        bool done = false, ok = false;
        LevelSharingResult result;
    };
    SharedLevels::Callback Ok(Outcome& o) {
        return [&o](const LevelSharingResult& r) { o = {true, true, r}; };
    }
    SharedLevels::Callback Fail(Outcome& o) {
        return [&o](const LevelSharingResult& r) { o = {true, false, r}; };
    }
    // Without escaping, an & or = inside a value would split the form; a quote becomes %22.
    static std::string Escaped(const std::string& s) { return httplib::detail::encode_query_param(s); }

    webtest::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::string answer = "{\"answer\":\"ok\",\"message\":\"\",\"levelsCount\":0}";
    int status = 200;
};

TEST_F(SharedLevelsTest, FormFieldsInOrderWithSignedCommandTexts) {
    const std::string player = engine::platform::DeviceUniqueIdentifier();
    const std::string level = "{\"mr\":1,\"rtn\":[]}";
    Outcome a, b, c;
    // All three calls are started before a frame is stepped, so their forms can arrive in any
    // order. That is why both lists are sorted before they are compared.
    SharedLevels::GetStatus({"a", "b"}, Ok(a), Fail(a));
    SharedLevels::ShareLevel("lv\"1", level, Ok(b), Fail(b));
    SharedLevels::GetLevels(SharedLevelStatus::Approved, SharedLevelsSorting::ByRating, 2, Ok(c), Fail(c));
    ASSERT_TRUE(Until([&] { return a.done && b.done && c.done; }));
    EXPECT_TRUE(a.ok && b.ok && c.ok);

    const std::string status = "{\"command\":\"status\",\"player\":\"" + player + "\",\"levels\":[{\"id\":\"a\"},{\"id\":\"b\"}]}";
    const std::string share = "{\"command\":\"share\",\"player\":\"" + player + "\",\"levels\":[{\"id\":\"lv\\\"1\"}]}";
    const std::string levels = "{\"command\":\"levels\",\"player\":\"" + player + "\",\"status\":3,\"sorting\":1,\"page\":2}";
    // The signature covers the plain text followed by the key, not the escaped form, just as the
    // service tests sign.
    auto sign = [](const std::string& t) { return engine::Md5Hex(t + kKey); };
    std::vector<std::string> expected = {
        "request=" + Escaped(status) + "&key=" + sign(status),
        "request=" + Escaped(share) + "&key=" + sign(share) + "&json=" + Escaped(level) + "&jsonkey=" + sign(level),
        "request=" + Escaped(levels) + "&key=" + sign(levels),
    };
    std::lock_guard lock(mutex);
    std::sort(bodies.begin(), bodies.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(bodies, expected);
    // The id with a quote stays one JSON string.
    EXPECT_TRUE(engine::Json::Parse(share).ok);
}

TEST_F(SharedLevelsTest, EveryKindOfAnswerReachesTheRightCallback) {
    const std::string nested = "{\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[],\"dtl\":[{\"t\":\"c\",\"txt\":\"a \\\"b\\\" {c}\"}]}]}";
    const std::string asString = engine::Json::Quote(nested);
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool ok;
        const char* message;  // part of the error message
        size_t levels;
    };
    // Builds well-formed JSON with 5001 nodes in one routine, {"id":1},{"id":2} and so on, so it
    // is the limit on a level's size that has to refuse it, not the parser.
    std::string crowded = "{\"mr\":1,\"rtn\":[{\"id\":1,\"nod\":[";
    for (int i = 1; i <= 5001; ++i) crowded += (i > 1 ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + "}";
    crowded += "]}]}";
    // A levelsCount of 7 with one level is fine, since it needn't equal the length of the list. A
    // missing list means no levels, but one of another type is an error. The 500 case carries an
    // ok body, so the HTTP status has to win over it. 9u << 20 is 9,437,184 bytes.
    const std::vector<Case> cases = {
        {"nested level", 200, "{\"answer\":\"ok\",\"levelsCount\":7,\"levels\":[{\"id\":\"x\",\"status\":3,\"player\":\"p\",\"rating\":4.5,\"json\":" + nested + "}]}", true, "", 1},
        {"level as a string", 200, "{\"answer\":\"ok\",\"levels\":[{\"id\":\"x\",\"status\":1,\"json\":" + asString + "}]}", true, "", 1},
        {"older escaped form", 200, "{\"answer\":\"ok\",\"levels\":[{\"id\":\"x\",\"status\":1,\"json\":\"{\\\"mr\\\":1,\\\"rtn\\\":[]}\"}]}", true, "", 1},
        {"no levels", 200, "{\"answer\":\"ok\",\"message\":\"fine\"}", true, "", 0},
        {"service error", 200, "{\"answer\":\"error\",\"message\":\"bad signature\"}", false, "bad signature", 0},
        {"not JSON", 200, "<html>busy</html>", false, "not a JSON object", 0},
        {"levels not a list", 200, "{\"answer\":\"ok\",\"levels\":\"many\"}", false, "not a list", 0},
        {"answer not a text", 200, "{\"answer\":5}", false, "\"answer\"", 0},
        {"level without id", 200, "{\"answer\":\"ok\",\"levels\":[{\"status\":1}]}", false, "no id", 0},
        {"unreadable content", 200, "{\"answer\":\"ok\",\"levels\":[{\"id\":\"x\",\"json\":\"{oops\"}]}", false, "unreadable", 0},
        {"server failure", 500, "{\"answer\":\"ok\"}", false, "500", 0},
        {"huge answer", 200, std::string(9u << 20, ' '), false, "larger", 0},
        {"level past the limits", 200, "{\"answer\":\"ok\",\"levels\":[{\"id\":\"x\",\"json\":" + crowded + "}]}", false, "too big", 0},
    };
    for (const auto& c : cases) {
        {
            // The lock is let go before the request starts: the handler takes the same mutex and
            // would block for as long as the test held it while waiting.
            std::lock_guard lock(mutex);
            status = c.status;
            answer = c.body;
        }
        Outcome o;
        SharedLevels::GetLevels(SharedLevelStatus::Shared, SharedLevelsSorting::ByDate, 0, Ok(o), Fail(o));
        ASSERT_TRUE(Until([&] { return o.done; })) << c.name;
        EXPECT_EQ(o.ok, c.ok) << c.name << ": " << o.result.message;
        // The good cases expect an empty text, which find reports at 0 in whatever message came,
        // so only the failures test the wording.
        EXPECT_NE(o.result.message.find(c.message), std::string::npos) << c.name << ": " << o.result.message;
        EXPECT_EQ(o.result.levels.size(), c.levels) << c.name;
    }
}

TEST_F(SharedLevelsTest, ContentOfEachFormReadsTheSame) {
    // The inner quotes are escaped once in the object form and twice in the string form, and both
    // have to end as a "b" {c}. The braces belong to the text and mustn't be taken for structure.
    const std::string nested = "{\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[],\"dtl\":[{\"t\":\"c\",\"txt\":\"a \\\"b\\\" {c}\"}]}]}";
    for (const std::string& json : {nested, engine::Json::Quote(nested)}) {
        {
            std::lock_guard lock(mutex);
            answer = "{\"answer\":\"ok\",\"levels\":[{\"id\":\"x\",\"status\":3,\"player\":\"p\",\"rating\":4.5,\"json\":" + json + "}]}";
        }
        Outcome o;
        SharedLevels::GetLevels(SharedLevelStatus::Approved, SharedLevelsSorting::ByDate, 0, Ok(o), Fail(o));
        ASSERT_TRUE(Until([&] { return o.done; }));
        ASSERT_TRUE(o.ok) << o.result.message;
        const auto& level = o.result.levels.at(0);
        EXPECT_EQ(level.status, SharedLevelStatus::Approved);
        EXPECT_EQ(level.player, "p");
        EXPECT_FLOAT_EQ(level.rating, 4.5f);
        const auto& dtl = engine::Json::GetArray(engine::Json::GetArray(level.json, "rtn")[0], "dtl");
        EXPECT_EQ(engine::Json::GetString(dtl[0], "txt"), "a \"b\" {c}");
    }
}

TEST_F(SharedLevelsTest, DebugLogOnlyWhenAskedAndTransportErrors) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so it has to be taken out again before the
    // test returns.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
    Outcome quiet, loud;
    SharedLevels::DeleteLevel("z", Ok(quiet), Fail(quiet));
    ASSERT_TRUE(Until([&] { return quiet.done; }));
    EXPECT_TRUE(lines.empty());
    client->debugLog = true;
    SharedLevels::DeleteLevel("z", Ok(loud), Fail(loud));
    ASSERT_TRUE(Until([&] { return loud.done; }));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Delete level query: {\"command\":\"delete\"", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Query result: {\"answer\":\"ok\"", 0), 0u) << lines[1];

    // Nothing listening: the transport's reason reaches the error callback.
    lines.clear();
    // Connect keeps the existing client and changes only the host, so debugLog is still on and the
    // failed call logs two lines, the query and the error.
    Connect("http://127.0.0.1:" + std::to_string(webtest::LoopbackServer::ClosedPort()) + "/");
    Outcome refused;
    SharedLevels::DeleteLevel("z", Ok(refused), Fail(refused));
    ASSERT_TRUE(Until([&] { return refused.done; }));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.result.answer, "error");
    EXPECT_FALSE(refused.result.message.empty());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("Query error: ", 0), 0u) << lines[1];
    engine::Log::SetSink(nullptr);

    // Plain HTTP is refused unless the host says so.
    Connect("https://127.0.0.1:" + std::to_string(server.port()) + "/");
    // The loopback server speaks plain HTTP, so a client told to use https has to fail here and
    // not fall back to an unencrypted request.
    Outcome tls;
    SharedLevels::DeleteLevel("z", Ok(tls), Fail(tls));
    ASSERT_TRUE(Until([&] { return tls.done; }));
    EXPECT_FALSE(tls.ok);
}

}  // namespace
