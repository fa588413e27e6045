// lint: the editor's check before a test play, on a level file. Contract: one line per problem
// on stdout (the editor's own lines, in its order); exit 0 when there is none, 1 when there are
// some; a file that cannot be read or parsed gives one line on stderr naming it and exit 2.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/LevelLint.h"
#include "engine/Resources.h"
#include "level/LevelInfo.h"
#include "level/LevelLimits.h"
#include "main/CommandLine.h"
#include "tool/ToolCommand.h"

namespace {

constexpr const char* kUsage = "lint FILE";

int Fail(const std::string& message) {
    std::fprintf(stderr, "tiberon-tool lint: %s\n", message.c_str());
    return 2;
}

int RunLint(const std::vector<std::string>& args) {
    std::string file;
    CLI::App app("lint", "tiberon-tool lint");
    app.set_help_flag();
    app.add_option("FILE", file);
    if (std::string problem = CommandLine::Parse(app, args); !problem.empty())
        return Fail(ToolCommand::Unexpected(problem, kUsage));
    if (!app.count("FILE")) return Fail(std::string("no level file given (usage: ") + kUsage + ")");

    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return Fail(file + ": is a directory, not a level file");
    if (const auto bytes = std::filesystem::file_size(file, ec); !ec)
        if (auto tooBig = LevelLimits::CheckTextSize(bytes)) return Fail(file + ": " + *tooBig);
    auto text = engine::Resources::ReadFile(file);
    if (!text) return Fail(file + ": cannot read the file");
    std::string error;
    auto level = LevelInfo::Parse(*text, &error);
    if (!level) return Fail(file + ": " + error);

    const auto problems = LevelLint::Check(*level);
    for (const auto& p : problems) std::printf("%s\n", p.line.c_str());
    if (std::fflush(stdout) != 0) return Fail(file + ": cannot write the output");
    return problems.empty() ? 0 : 1;
}

const ToolCommand::Registrar registrar("lint", kUsage, RunLint, /*needsResources=*/false);

}  // namespace
