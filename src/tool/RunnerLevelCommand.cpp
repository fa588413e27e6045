// runner-level: prints the level the endless runner plays (every routine of the runner
// episode, renumbered, routine 1 the main one) as level text, so it can be checked or played
// with `tiberon-tool play FILE --runner` and `tiberon --play FILE --runner`.
#include <cstdio>
#include <string>
#include <vector>

#include "level/Info.h"
#include "level/LevelInfo.h"
#include "localization/Localizing.h"
#include "main/CommandLine.h"
#include "profile/Profile.h"
#include "profile/RunnerLevelsProfile.h"
#include "tool/ToolCommand.h"

namespace {

int Run(const std::vector<std::string>& args) {
    CLI::App app("runner-level", "tiberon-tool runner-level");
    app.set_help_flag();
    if (!CommandLine::Parse(app, args).empty()) {
        std::fprintf(stderr, "usage: tiberon-tool runner-level\n");
        return 2;
    }
    // The player's store is not touched: the default store lives in memory.
    Localizing::Init("");
    if (!Info::Init()) {
        std::fprintf(stderr, "runner-level: the catalogues did not load\n");
        return 1;
    }
    Profile::Init();
    auto level = Profile::runner ? Profile::runner->GetRunnerLevelInfo() : nullptr;
    if (!level || level->routines.empty()) {
        std::fprintf(stderr, "runner-level: the runner episode has no routines\n");
        return 1;
    }
    std::string text = level->GetJSON();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

const ToolCommand::Registrar registrar("runner-level", "runner-level   print the assembled runner level", &Run);

}  // namespace
