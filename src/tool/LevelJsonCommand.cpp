// level-json: prints a level file's text as the game writes it, for diffing stored
// levels and checking the writer. Contract: on success the writer's text exactly on stdout
// (no newline added) and exit 0; a file that cannot be read or parsed gives one line on
// stderr naming the file and the problem, nothing on stdout, and exit 2.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "level/LevelInfo.h"
#include "main/CommandLine.h"
#include "level/LevelLimits.h"
#include "tool/ToolCommand.h"

namespace {

constexpr const char* kUsage = "level-json FILE [--shared] [--mirror]";

int Fail(const std::string& message) {
    std::fprintf(stderr, "tiberon-tool level-json: %s\n", message.c_str());
    return 2;
}

int RunLevelJson(const std::vector<std::string>& args) {
    bool shared = false;
    bool mirror = false;
    std::string file;
    CLI::App app("level-json", "tiberon-tool level-json");
    app.set_help_flag();
    app.add_flag("--shared", shared);
    app.add_flag("--mirror", mirror);
    app.add_option("FILE", file);
    if (std::string problem = CommandLine::Parse(app, args); !problem.empty())
        return Fail(ToolCommand::Unexpected(problem, kUsage));
    if (!app.count("FILE")) return Fail(std::string("no level file given (usage: ") + kUsage + ")");

    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return Fail(file + ": is a directory, not a level file");
    if (const auto bytes = std::filesystem::file_size(file, ec); !ec)
        if (auto tooBig = LevelLimits::CheckTextSize(bytes)) return Fail(file + ": " + *tooBig);
    auto text = engine::Resources::ReadFile(file);
    if (!text) return Fail(file + ": cannot read the file (" + (std::filesystem::exists(file, ec) ? "permission denied or I/O error" : "no such file") + ")");
    std::string error;
    auto level = LevelInfo::Parse(*text, &error);
    if (!level) return Fail(file + ": " + error);
    if (mirror) level->CopyRoutines(true);

    std::string out = level->GetJSON(shared);
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        return Fail(file + ": cannot write the output");
    }
    return 0;
}

const ToolCommand::Registrar registrar("level-json", kUsage, RunLevelJson, /*needsResources=*/false);

}  // namespace
