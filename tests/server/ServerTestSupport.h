#pragma once
// Shared pieces of the service tests: a small valid level, signed form fields, and the real
// server program started on a free loopback port with a temporary database.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Md5.h"

namespace servertest {

inline const std::string kKey = "0123456789abcdef0123456789abcdef";

// A playable one-node-to-end level; `title` makes texts differ between levels.
inline std::string LevelText(const std::string& comment = "hello") {
    return "{\"tsk\":[{\"t\":\"cb\",\"c\":\">=\",\"v\":0}],\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":["
           "{\"id\":1,\"t\":\"b\",\"x\":0,\"y\":0,\"nxt\":[{\"id\":2,\"e\":\"a\"}]},"
           "{\"id\":2,\"t\":\"e\",\"x\":0,\"y\":4,\"nxt\":[]}],"
           "\"dtl\":[{\"id\":1,\"t\":\"c\",\"x\":1,\"y\":1,\"txt\":\"" + comment + "\"}]}]}";
}

inline std::string Sign(const std::string& text) { return engine::Md5Hex(text + kKey); }

inline std::string Command(const std::string& command, const std::string& player, const std::string& levels) {
    return "{\"command\":\"" + command + "\",\"player\":\"" + player + "\",\"levels\":[" + levels + "]}";
}

// The real tiberon-server on a free loopback port, stopped when this goes.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& db, const std::string& extra = "") {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            close(out[0]);
            std::string command = std::string("exec '") + TIBERON_SERVER_PATH + "' --db '" + db.string() +
                                  "' --port 0 --key " + kKey + " " + extra;
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // The first line names the port: "tiberon-server: listening on 127.0.0.1:PORT".
        FILE* in = fdopen(out[0], "r");
        char line[256] = {};
        if (in && std::fgets(line, sizeof line, in)) {
            std::string text = line;
            auto colon = text.rfind(':');
            if (colon != std::string::npos) port_ = std::atoi(text.c_str() + colon + 1);
        }
        if (in) std::fclose(in);
    }
    ~ServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace servertest
