/*
 * Starts real web requests against an HTTP server on this machine and checks the status, text,
 * error and progress their handles report. The fixture registers the routes and starts the server;
 * a test then starts a request through a static call and runs engine frames until the handle is
 * done, because transfers advance only as the engine ticks. Checks of addresses, protocols and
 * form encoding need no finished transfer. The last test does without the server and relies on the
 * run being limited to loopback.
 */
#include "engine/web/WebRequests.h"

#include "engine/platform/CurlHttpTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/web/LoopbackServer.h"

namespace {

using engine::WebRequest;
using engine::WebRequestOptions;
using engine::WebRequests;

WebRequestOptions Plain() {
    WebRequestOptions o;
    o.allowPlainHttp = true;
    return o;
}

class WebRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server.server;
        s.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("{\"a\":1}", "application/json"); });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        // 100 * 1024 is 102400 bytes, well past the 65536 named in the expected error.
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(100 * 1024, 'x'), "text/plain"); });
        // Sleeps three times as long as the 300 ms total timeout that the timeout test sets, so
        // the client gives up long before the answer is ready.
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(900));
            res.set_content("late", "text/plain");
        });
        // Counts down through redirects: /hop/3 leads to /hop/2, /hop/1 and /hop/0, so the number
        // in the path is the number of redirects before "arrived".
        s.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            int n = std::stoi(req.matches[1]);
            if (n == 0) {
                res.set_content("arrived", "text/plain");
            } else {
                res.set_redirect("/hop/" + std::to_string(n - 1));
            }
        });
        s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("name") + "|" + req.get_param_value("text"), "text/plain");
        });
        // A fatal failure here keeps the test body from running, so no test talks to a server that
        // did not start.
        ASSERT_TRUE(server.Start());
    }

    // Runs frames (the engine polls its requests each frame) until the answer is in; the limit
    // is only a backstop for a loaded machine.
    bool Finish(WebRequest& req, double seconds = 60.0) {
        // The limit is real time on the steady clock, not engine time: each pass tells the engine
        // that 1/60 s went by but sleeps only 2 ms.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!req.isDone() && std::chrono::steady_clock::now() < until) {
            engine.Tick(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return req.isDone();
    }

    // The static WebRequests calls name no engine, yet their transfers are counted by this one's
    // web(), so it must exist before a request is made.
    engine::Engine engine;
    webtest::LoopbackServer server;
};

TEST_F(WebRequestsTest, AnswersAndFailuresOfAGet) {
    struct Case {
        const char* path;
        bool ok;
        long status;
        const char* body;
        const char* errorPart;
    };
    const Case cases[] = {
        {"/ok", true, 200, "{\"a\":1}", ""},
        {"/fail", false, 500, "broken", "HTTP 500"},       // non-2xx is an error, body kept
        {"/big", false, 200, "", "larger than 65536"},      // past the body cap
        {"/hop/3", true, 200, "arrived", ""},               // three redirects are allowed
        {"/hop/4", false, 302, "", "redirect"},             // a fourth is not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WebRequest req = WebRequests::Get(server.url(c.path), Plain());
        ASSERT_TRUE(Finish(req));
        EXPECT_EQ(req.error().empty(), c.ok) << req.error();
        // An empty errorPart is found at position 0, so for the successful rows this line passes
        // in any case and the check above it decides.
        EXPECT_NE(req.error().find(c.errorPart), std::string::npos) << req.error();
        EXPECT_EQ(req.status(), c.status);
        // The /big and /hop/4 rows leave the text unchecked; only successes and the 500 answer
        // have their body compared.
        if (c.ok || c.status == 500) {
            EXPECT_EQ(req.text(), c.body);
        }
        EXPECT_FLOAT_EQ(req.progress(), 1.0f);
    }
}

TEST_F(WebRequestsTest, TimeOutsAndRefusedConnectionsAreErrors) {
    WebRequestOptions quick = Plain();
    quick.totalTimeoutMs = 300;
    WebRequest slow = WebRequests::Get(server.url("/slow"), quick);
    // Nothing listens on the port just released, so the connection fails before any HTTP answer
    // and the status stays 0.
    WebRequest refused = WebRequests::Get("http://127.0.0.1:" + std::to_string(webtest::LoopbackServer::ClosedPort()) + "/ok", Plain());
    // Both requests are under way together, so the frames run for the slow one also advance the
    // refused one.
    ASSERT_TRUE(Finish(slow));
    ASSERT_TRUE(Finish(refused));
    EXPECT_NE(slow.error(), "");
    EXPECT_EQ(slow.text(), "");
    EXPECT_NE(refused.error(), "");
    EXPECT_EQ(refused.status(), 0);
}

TEST_F(WebRequestsTest, AddressesOutsideTheAllowedSchemesNeverReachTheNetwork) {
    struct Case {
        std::string url;
        bool allowPlain;
        bool refused;
    };
    const Case cases[] = {
        {server.url("/ok"), false, true},  // plain HTTP needs the option
        {"ftp://127.0.0.1/x", true, true},
        {"file:///etc/passwd", true, true},
        {"https://", false, true},
        {"https://example.invalid/x", false, false},
        {server.url("/ok"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequestOptions o;
        o.allowPlainHttp = c.allowPlain;
        EXPECT_EQ(!WebRequests::CheckAddress(c.url, o).empty(), c.refused);
    }
    // Default options do not allow plain HTTP. The handle is done without a single Tick, and no
    // transfer was ever counted as active.
    WebRequest req = WebRequests::Get(server.url("/ok"));
    EXPECT_TRUE(req.isDone());  // at once
    EXPECT_NE(req.error().find("plain HTTP"), std::string::npos);
    EXPECT_EQ(engine.web().activeCount(), 0u);
}

TEST_F(WebRequestsTest, TlsIsRequiredForSecureAddresses) {
    // The loopback server speaks plain HTTP: a secure request to it cannot complete a handshake.
    std::string secure = "https://127.0.0.1:" + std::to_string(server.port()) + "/ok";
    WebRequest req = WebRequests::Get(secure);
    ASSERT_TRUE(Finish(req));
    EXPECT_NE(req.error(), "");
    EXPECT_EQ(req.text(), "");
    // A secure request may only ever use HTTPS, redirects included; a plain one may upgrade.
    engine::WebTransfer t;
    t.url = secure;
    t.options.allowPlainHttp = true;
    EXPECT_STREQ(engine::platform::CurlHttpTransport::ProtocolsFor(t), "https");
    t.url = server.url("/ok");
    EXPECT_STREQ(engine::platform::CurlHttpTransport::ProtocolsFor(t), "http,https");
    t.options.allowPlainHttp = false;
    EXPECT_STREQ(engine::platform::CurlHttpTransport::ProtocolsFor(t), "https");
}

TEST_F(WebRequestsTest, FormPostsEscapeTheirFields) {
    // The route joins the decoded fields with "|". Left unescaped, "a&b=c" would arrive as name
    // "a" plus a separate field b.
    WebRequest req = WebRequests::PostForm(server.url("/form"), {{"name", "a&b=c"}, {"text", "Привет мир"}}, Plain());
    ASSERT_TRUE(Finish(req));
    EXPECT_EQ(req.error(), "");
    EXPECT_EQ(req.text(), "a&b=c|Привет мир");
    // A space becomes %20 and not "+", a literal "+" becomes %2B, and an empty value keeps its
    // "=".
    EXPECT_EQ(WebRequests::EncodeForm({{"a b", "1+1"}, {"k", ""}}), "a%20b=1%2B1&k=");
}

TEST_F(WebRequestsTest, ADroppedHandleCancelsItsTransfer) {
    {
        WebRequest req = WebRequests::Get(server.url("/slow"), Plain());
        engine.Tick(1.0f / 60.0f);
        EXPECT_EQ(engine.web().activeCount(), 1u);
    }
    // The handle went out of scope at the brace above; after one more frame its transfer is gone,
    // long before /slow would have answered.
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(engine.web().activeCount(), 0u);

    WebRequest moved = WebRequests::Get(server.url("/ok"), Plain());
    // The transfer follows the move: the emptied handle stays alive beside the new one and must
    // not cancel it.
    WebRequest kept = std::move(moved);
    ASSERT_TRUE(Finish(kept));
    EXPECT_EQ(kept.text(), "{\"a\":1}");
}

}  // namespace

namespace {

TEST(WebRequestsHostTest, TestRunsReachOnlyThisMachine) {
    EXPECT_TRUE(engine::WebRequests::loopbackOnly());
    struct Case {
        const char* url;
        const char* host;
        bool loopback;
    };
    // HostOf drops scheme, user part, port and path, lowers the case and keeps the brackets of an
    // IPv6 address. The whole host has to match: a test on the prefix would take
    // 127.0.0.1.evil.example for loopback.
    const Case cases[] = {
        {"http://127.0.0.1:8080/json", "127.0.0.1", true},
        {"https://LocalHost/x", "localhost", true},
        {"http://[::1]:99/", "[::1]", true},
        {"https://geo.tiberon.example/json", "geo.tiberon.example", false},
        {"https://127.0.0.1.evil.example/", "127.0.0.1.evil.example", false},
        {"https://user@127.0.0.1/", "127.0.0.1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::WebRequests::HostOf(c.url), c.host);
        EXPECT_EQ(engine::WebRequests::IsLoopbackHost(engine::WebRequests::HostOf(c.url)), c.loopback);
    }
    engine::Engine engine;
    // Refused inside Get, so the handle is done without a frame being run.
    engine::WebRequest req = engine::WebRequests::Get("https://geo.tiberon.example/json");
    EXPECT_TRUE(req.isDone());
    EXPECT_NE(req.error().find("only reaches this machine"), std::string::npos);
}

}  // namespace
