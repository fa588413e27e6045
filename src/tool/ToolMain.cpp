// tiberon-tool: the command-line companion for level designers and tests.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "tool/ToolCommand.h"

// The map is a local static built on the first call, so registrars in other source files can fill
// it during static initialization, whatever order those files run in.
std::map<std::string, ToolCommand::Entry>& ToolCommand::All() {
    static std::map<std::string, Entry> commands;
    return commands;
}

std::string ToolCommand::Unexpected(const std::string& problem, const std::string& usage) {
    const std::string unknown = "unknown argument ";
    // Searching back from position 0 makes rfind a plain prefix test: "unknown argument --foo" is
    // reworded around --foo, and any other problem keeps its text.
    if (problem.rfind(unknown, 0) != 0) return problem + " (usage: " + usage + ")";
    return "unexpected argument \"" + problem.substr(unknown.size()) + "\" (usage: " + usage + ")";
}

// "12x" is refused because stoll uses 2 of its 3 characters, "-1" and "4294967296" because they
// are out of range. Text with no number, or one too big for long long, makes stoll throw and also
// ends as nullopt.
std::optional<std::uint32_t> ToolCommand::ParseSeed(const std::string& text) {
    try {
        size_t used = 0;
        long long n = std::stoll(text, &used);
        if (used == text.size() && n >= 0 && n <= 0xFFFFFFFFLL) return static_cast<std::uint32_t>(n);
    } catch (...) {
    }
    return std::nullopt;
}

namespace {
void PrintUsage(FILE* out) {
    std::fprintf(out, "usage: tiberon-tool COMMAND [ARGS...]\ncommands:\n");
    for (const auto& [name, entry] : ToolCommand::All()) std::fprintf(out, "  %s\n", entry.usage.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    auto& all = ToolCommand::All();
    auto it = all.find(name);
    if (it == all.end()) {
        std::fprintf(stderr, "tiberon-tool: unknown command \"%s\"\n", name.c_str());
        PrintUsage(stderr);
        return 2;
    }
    if (it->second.needsResources && !engine::Resources::RootHasContent()) {
        std::fprintf(stderr, "tiberon-tool: no game data: the resources folder %s is missing or empty\n",
                     engine::Resources::Root().c_str());
        return 2;
    }
    // argc is at least 2 here, so a command without arguments gets an empty list.
    std::vector<std::string> args(argv + 2, argv + argc);
    return it->second.run(args);
}
