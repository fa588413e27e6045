// tiberon-server: the shared-levels service the game's level sharing talks to.
//
//   tiberon-server [--db FILE | --postgres URL] [--port N] [--bind ADDR] [--key KEY]
//   tiberon-server [--db FILE | --postgres URL] list | approve ID | reject ID
//
// Serves POST <host>/levelDB/velmora/. The signing key comes from --key or TIBERON_SHARING_KEY.
// With --port 0 a free port is chosen; the first line on stdout says which.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>
#include <httplib.h>

#include "server/PostgresLevelStore.h"
#include "server/SharedLevelsService.h"
#include "server/SqliteLevelStore.h"

namespace {

// Non-null only while main has a bound server to run; a signal handler gets no argument through
// which it could be handed one.
httplib::Server* runningServer = nullptr;

// Stopping makes listen_after_bind return in main, so the process leaves by the normal path and
// the store is destroyed properly.
void StopOnSignal(int) {
    if (runningServer) runningServer->stop();
}

const char* StatusName(int status) {
    switch (status) {
        case 0: return "not-shared";
        case 1: return "shared";
        case 2: return "rejected";
        case 3: return "approved";
        default: return "unknown";
    }
}

// Keeps an absent field apart from an empty one. Handle needs the difference, because "json" and
// "jsonkey" must come together or not at all.
std::optional<std::string> Field(const httplib::Request& req, const char* name) {
    if (!req.has_param(name)) return std::nullopt;
    return req.get_param_value(name);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tiberon-server: the shared-levels service"};
    std::string db = "tiberon-levels.db", postgres, bind = "127.0.0.1", key, moderateId;
    int port = 8080;
    double rate = 5.0, burst = 60.0;
    app.add_option("--db", db, "SQLite file (made on first start)");
    app.add_option("--postgres", postgres, "PostgreSQL connection string, used instead of --db");
    app.add_option("--port", port, "port to listen on (0: any free port)")->check(CLI::Range(0, 65535));
    app.add_option("--bind", bind, "address to listen on");
    app.add_option("--key", key, "signing key shared with the game (else TIBERON_SHARING_KEY)");
    app.add_option("--rate", rate, "commands a second each player may send")->check(CLI::PositiveNumber);
    app.add_option("--burst", burst, "commands a player may send at once")->check(CLI::PositiveNumber);
    auto* list = app.add_subcommand("list", "print every level with its player and status");
    auto* approve = app.add_subcommand("approve", "make a level approved (it appears in the common list)");
    auto* reject = app.add_subcommand("reject", "make a level rejected");
    // Both subcommands write to the same variable, which works because require_subcommand(0, 1)
    // lets at most one of them run.
    approve->add_option("ID", moderateId)->required();
    reject->add_option("ID", moderateId)->required();
    app.require_subcommand(0, 1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports a help request through the same exception but with exit code 0; every real
        // usage error is turned into 2.
        return app.exit(e) == 0 ? 0 : 2;
    }

    // Declared before the service, which keeps a reference to it, so it is destroyed after the
    // service.
    std::unique_ptr<server::LevelStore> store;
    try {
        if (!postgres.empty()) store = std::make_unique<server::PostgresLevelStore>(postgres);
        else store = std::make_unique<server::SqliteLevelStore>(db);
    } catch (const server::StoreError& e) {
        std::fprintf(stderr, "tiberon-server: %s\n", e.what());
        return 1;
    }

    // The moderation commands finish here, before the signing key is looked for, so they run
    // without one.
    try {
        if (list->parsed()) {
            for (const auto& level : store->List())
                std::printf("%s\t%s\t%s\t%g\n", level.id.c_str(), level.player.c_str(), StatusName(level.status),
                            level.rating);
            return 0;
        }
        if (approve->parsed() || reject->parsed()) {
            // SetStatus returns false when no row has this id, which becomes exit code 1.
            if (!store->SetStatus(moderateId, approve->parsed() ? 3 : 2)) {
                std::fprintf(stderr, "tiberon-server: no level %s\n", moderateId.c_str());
                return 1;
            }
            std::printf("%s %s\n", moderateId.c_str(), approve->parsed() ? "approved" : "rejected");
            return 0;
        }
    } catch (const server::StoreError& e) {
        std::fprintf(stderr, "tiberon-server: %s\n", e.what());
        return 1;
    }

    // The environment is read only when --key gave nothing, so the option wins.
    if (key.empty()) {
        if (const char* env = std::getenv("TIBERON_SHARING_KEY")) key = env;
    }
    if (key.empty()) {
        std::fprintf(stderr, "tiberon-server: a signing key is needed (--key or TIBERON_SHARING_KEY)\n");
        return 2;
    }

    server::ServiceOptions options;
    options.signingKey = key;
    options.ratePerSecond = rate;
    options.rateBurst = burst;
    server::SharedLevelsService service(*store, options);

    // The body cap allows three bytes for each level byte, as in percent-encoding: with the
    // default 4 MiB that is 12,582,912 + 65,536 = 12,648,448 bytes.
    httplib::Server http;
    // A level text up to the service's limit plus the command and the form's own encoding.
    http.set_payload_max_length(options.maxLevelBytes * 3 + (64u << 10));
    http.set_tcp_nodelay(true);
    http.set_read_timeout(10, 0);
    http.set_write_timeout(10, 0);
    // Runs on the HTTP library's worker threads and captures main's locals by reference; they
    // outlive listen_after_bind. A missing "request" or "key" is passed as an empty string, which
    // Handle refuses.
    auto handler = [&](const httplib::Request& req, httplib::Response& res) {
        auto answer = service.Handle(req.has_param("request") ? req.get_param_value("request") : std::string(),
                                     req.has_param("key") ? req.get_param_value("key") : std::string(),
                                     Field(req, "json"), Field(req, "jsonkey"));
        res.status = answer.httpStatus;
        res.set_content(answer.body, "application/json");
    };
    http.Post("/levelDB/velmora/", handler);
    http.Post("/levelDB/velmora", handler);

    // Both branches give the real port, or a value of 0 or less on failure. Binding comes before
    // the announcement, so the printed port is already taken by this process.
    int bound = port == 0 ? http.bind_to_any_port(bind) : (http.bind_to_port(bind, port) ? port : -1);
    if (bound <= 0) {
        std::fprintf(stderr, "tiberon-server: cannot listen on %s:%d\n", bind.c_str(), port);
        return 1;
    }
    std::printf("tiberon-server: listening on %s:%d\n", bind.c_str(), bound);
    // Output to a pipe is buffered in blocks; without the flush, a program waiting for the port
    // line would not see it while the server runs.
    std::fflush(stdout);
    runningServer = &http;
    // Installed after the pointer is set, so a signal that reaches the handler finds a server to
    // stop.
    std::signal(SIGTERM, StopOnSignal);
    std::signal(SIGINT, StopOnSignal);
    http.listen_after_bind();
    runningServer = nullptr;
    return 0;
}
