#pragma once
// Runs the built tiberon-tool in a shell and captures its exit status, stdout and stderr apart,
// for the tests of the command-line contracts.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace tooltest {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Single-quoted for the shell.
inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// `args` is the shell text after the tool's path (already quoted where needed).
inline ToolRun RunTool(const std::string& args) {
    static int counter = 0;
    auto dir = std::filesystem::path(::testing::TempDir()) /
               ("tool-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    std::string command = Quote(TIBERON_TOOL_PATH) + " " + args + " >" + Quote((dir / "out").string()) + " 2>" +
                          Quote((dir / "err").string());
    ToolRun r;
    int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(dir / "out");
    r.err = Slurp(dir / "err");
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace tooltest
