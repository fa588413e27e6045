#pragma once
// PgCluster: a throw-away PostgreSQL cluster in a temporary folder, listening only on a Unix
// socket there, for the service's store tests. Needs Debian's postgresql server; when it is
// missing, `url()` is empty and the caller skips. initdb refuses root, so as root the server
// runs as the "postgres" user.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace servertest {

class PgCluster {
public:
    PgCluster() {
        const std::string bin = "/usr/lib/postgresql/15/bin/";
        if (!std::filesystem::exists(bin + "initdb")) return;
        char pattern[] = "/tmp/tiberon-pg-XXXXXX";
        if (!mkdtemp(pattern)) return;
        dir_ = pattern;
        std::string as = ::geteuid() == 0 ? "runuser -u postgres -- " : "";
        if (::geteuid() == 0 && std::system(("chown postgres " + dir_).c_str()) != 0) return;
        port_ = 20000 + static_cast<int>(::getpid() % 20000);
        ctl_ = as + bin + "pg_ctl -D " + dir_ + "/data";
        std::string init = as + bin + "initdb -D " + dir_ + "/data -A trust -U tiberon >" + dir_ + "/init.log 2>&1";
        std::string start = ctl_ + " -w -o \"-k " + dir_ + " -p " + std::to_string(port_) +
                            " -c listen_addresses=''\" -l " + dir_ + "/log start >/dev/null 2>&1";
        if (std::system(init.c_str()) != 0 || std::system(start.c_str()) != 0) return;
        url_ = "host=" + dir_ + " port=" + std::to_string(port_) + " user=tiberon dbname=postgres";
    }
    ~PgCluster() {
        if (!url_.empty()) std::system((ctl_ + " -m immediate stop >/dev/null 2>&1").c_str());
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    // A libpq connection string, or empty when no cluster could be started.
    const std::string& url() const { return url_; }

    // One cluster for the whole test program, started on first use.
    static PgCluster& Shared() {
        static PgCluster cluster;
        return cluster;
    }

private:
    std::string dir_, ctl_, url_;
    int port_ = 0;
};

}  // namespace servertest
