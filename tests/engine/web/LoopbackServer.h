#pragma once
// LoopbackServer: a cpp-httplib server on 127.0.0.1 and a free port, running on its own thread
// for the length of one test, so web requests can be tested against real sockets. Routes are
// added before Start(); the destructor stops the server and joins its thread.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace webtest {

class LoopbackServer {
public:
    httplib::Server server;

    // One request per connection: a kept-alive connection would hold Stop() for seconds.
    LoopbackServer() { server.set_keep_alive_max_count(1); }
    ~LoopbackServer() { Stop(); }

    // Listens on a free port; false when that failed.
    bool Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // Generous for a loaded machine: the loop ends as soon as the server listens.
        for (int i = 0; i < 30000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return server.is_running();
    }
    void Stop() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // A port on which nothing listens (bound and released at once).
    static int ClosedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port = ntohs(addr.sin_port);
        ::close(fd);
        return port;
    }

private:
    std::thread thread_;
    int port_ = 0;
};

}  // namespace webtest
