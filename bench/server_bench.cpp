// Shared-levels service: pages of levels answered over loopback HTTP, eight clients with
// keep-alive, 200 published levels. Prints requests per second for the SQLite store and, where
// Debian's PostgreSQL server is installed, for the PostgreSQL store beside it.
//   build/bench/server_bench
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "../tests/server/PgCluster.h"
#include "engine/Md5.h"
#include "server/PostgresLevelStore.h"
#include "server/SharedLevelsService.h"
#include "server/SqliteLevelStore.h"

namespace {

// The service and the clients both sign with this key: a signature is the MD5 of the text followed
// by the key, so a different value on either side would not match.
const std::string kKey = "0123456789abcdef0123456789abcdef";

// Builds a level text with one routine whose 30 nodes form a chain: node 1 has type b, node 30
// type e and the others a. Every node links to the next except the last, whose nxt list stays
// empty. Only the task value depends on i, as i % 5, so levels 3 and 8 get the same text.
std::string Level(int i) {
    std::string nodes;
    for (int n = 1; n <= 30; ++n) {
        if (n > 1) nodes += ',';
        nodes += "{\"id\":" + std::to_string(n) + ",\"t\":\"" + (n == 1 ? "b" : n == 30 ? "e" : "a") +
                 "\",\"x\":0,\"y\":" + std::to_string(n * 4) + ",\"k\":\"su\",\"v\":\"1\",\"nxt\":[" +
                 (n < 30 ? "{\"id\":" + std::to_string(n + 1) + ",\"e\":\"a\"}" : std::string()) + "]}";
    }
    return "{\"tsk\":[{\"t\":\"cb\",\"c\":\">=\",\"v\":" + std::to_string(i % 5) + "}],\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[" +
           nodes + "]}]}";
}

void RunPages(benchmark::State& state, server::LevelStore& store) {
    server::ServiceOptions options;
    options.signingKey = kKey;
    options.rateBurst = 1e12;
    server::SharedLevelsService service(store, options);
    // Seeding happens before the timed loop and goes through the service's own share command. With
    // i % 20 as the player, l0 to l199 fall to twenty players, ten levels each. Request and level
    // text are signed separately.
    for (int i = 0; i < 200; ++i) {
        std::string request = "{\"command\":\"share\",\"player\":\"p" + std::to_string(i % 20) +
                              "\",\"levels\":[{\"id\":\"l" + std::to_string(i) + "\"}]}";
        std::string level = Level(i);
        service.Handle(request, engine::Md5Hex(request + kKey), level, engine::Md5Hex(level + kKey));
    }
    httplib::Server http;
    http.set_tcp_nodelay(true);
    http.Post("/levelDB/velmora/", [&](const httplib::Request& req, httplib::Response& res) {
        // The clients below send no level text, so the two level arguments stay empty.
        auto answer = service.Handle(req.get_param_value("request"), req.get_param_value("key"), std::nullopt,
                                     std::nullopt);
        res.status = answer.httpStatus;
        res.set_content(answer.body, "application/json");
    });
    // Binding before the thread starts makes the port known to the clients; listen_after_bind then
    // blocks until stop, which is why it needs a thread of its own.
    int port = http.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();

    constexpr int kClients = 8, kEach = 250;
    long long failures = 0;
    for (auto _ : state) {
        // Atomic because the eight client threads count into it together; the plain total is
        // touched only after they have joined.
        std::atomic<long long> bad{0};
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c)
            clients.emplace_back([&, c] {
                // The connection is opened inside the timed part, once per client, and keep-alive
                // lets its 250 requests share it.
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                for (int i = 0; i < kEach; ++i) {
                    // Page and sorting both follow i, so even pages come with sorting 0 and odd
                    // ones with 1: i = 13 asks for page 3 with sorting 1.
                    std::string request = "{\"command\":\"levels\",\"player\":\"c" + std::to_string(c) +
                                          "\",\"status\":1,\"sorting\":" + std::to_string(i % 2) +
                                          ",\"page\":" + std::to_string(i % 10) + "}";
                    auto res = client.Post("/levelDB/velmora/",
                                           httplib::Params{{"request", request}, {"key", engine::Md5Hex(request + kKey)}});
                    if (!res || res->status != 200) ++bad;
                }
            });
        for (auto& t : clients) t.join();
        failures += bad;
    }
    state.SetItemsProcessed(state.iterations() * kClients * kEach);
    state.counters["requests_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kClients * kEach), benchmark::Counter::kIsRate);
    state.counters["failures"] = static_cast<double>(failures);
    // Stop must come before join, since the serving thread returns only once the server stops.
    http.stop();
    serving.join();
}

void BM_LevelsPages_Sqlite(benchmark::State& state) {
    std::string path = "/tmp/tiberon-server-bench-" + std::to_string(::getpid()) + ".db";
    {
        // The inner block closes the store before its files are deleted, so a repeated call of
        // this benchmark starts from an empty database.
        server::SqliteLevelStore store(path);
        RunPages(state, store);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

void BM_LevelsPages_Postgres(benchmark::State& state) {
    const std::string& url = servertest::PgCluster::Shared().url();
    if (url.empty()) {
        state.SkipWithError("no PostgreSQL server installed here");
        return;
    }
    server::PostgresLevelStore store(url);
    RunPages(state, store);
}

// Real time is measured because the work runs in other threads, while the benchmark's own thread
// mostly waits in join.
BENCHMARK(BM_LevelsPages_Sqlite)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_LevelsPages_Postgres)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
