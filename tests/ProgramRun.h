#pragma once
// Runs a built program (the game or the tool) through the shell and captures its exit status,
// stdout and stderr apart, for the tests of the command-line contracts; and reads the one-line
// JSON reports those programs print.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace testsupport {

struct ProgramRun {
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

// `args` is the shell text after the program's path (already quoted where needed); `env` is
// put before the command ("NAME=value ...").
inline ProgramRun RunProgram(const std::string& program, const std::string& args, const std::string& env = "") {
    static int counter = 0;
    auto dir = std::filesystem::path(::testing::TempDir()) /
               ("run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    std::string command = (env.empty() ? "" : env + " ") + Quote(program) + " " + args + " >" +
                          Quote((dir / "out").string()) + " 2>" + Quote((dir / "err").string());
    ProgramRun r;
    int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(dir / "out");
    r.err = Slurp(dir / "err");
    std::filesystem::remove_all(dir);
    return r;
}

inline ProgramRun RunTool(const std::string& args, const std::string& env = "") {
    return RunProgram(TIBERON_TOOL_PATH, args, env);
}
inline ProgramRun RunGame(const std::string& args, const std::string& env = "") {
    return RunProgram(TIBERON_GAME_PATH, args, env);
}

// The first line of a program's output read as JSON; a discarded value (is_discarded()) when
// it is not JSON.
inline nlohmann::json Report(const std::string& out) {
    return nlohmann::json::parse(out.substr(0, out.find('\n')), nullptr, false);
}

}  // namespace testsupport
