#pragma once
// ToolCommand: the subcommands of tiberon-tool. Each command file registers itself with a
// static ToolCommand::Registrar, so adding a command never touches the dispatcher.
#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ToolCommand {
public:
    // Arguments after the command name. Returns the process exit status.
    using Run = std::function<int(const std::vector<std::string>& args)>;

    struct Entry {
        std::string usage;  // one line, shown by `tiberon-tool help`
        Run run;
        bool needsResources = true;  // refused, with one line, when the game's data is missing
    };

    static std::map<std::string, Entry>& All();

    // The message of a command-line problem (CommandLine::Parse's text): an argument the command
    // does not know reads `unexpected argument "ARG" (usage: USAGE)`.
    static std::string Unexpected(const std::string& problem, const std::string& usage);
    // A seed as the commands take it: a whole number from 0 to 4294967295.
    static std::optional<std::uint32_t> ParseSeed(const std::string& text);

    struct Registrar {
        Registrar(const std::string& name, const std::string& usage, Run run, bool needsResources = true) {
            All()[name] = Entry{usage, std::move(run), needsResources};
        }
    };
};
