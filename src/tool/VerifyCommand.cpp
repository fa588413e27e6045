// verify: replays every level of the preset and strong catalogues with its solution files and
// with no taps, compares node graphs, and plays the assembled runner level for ten minutes of
// game time (see devtools/CampaignVerifier.h). One line per level, then a summary and every
// failure. Exit 0 when everything holds, 1 on any failure, 2 for bad arguments.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/CampaignVerifier.h"
#include "engine/Log.h"
#include "tool/ToolCommand.h"

namespace {

constexpr const char* kUsage =
    "verify [--root DIR]  (replay every catalogue level with its solutions/ and with no taps; play the runner "
    "for 10 minutes)";

int Run(const std::vector<std::string>& args) {
    CampaignVerifier::Options options;
    options.root = std::filesystem::current_path();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--root" && i + 1 < args.size()) {
            options.root = args[++i];
        } else {
            std::fprintf(stderr, "tiberon-tool verify: unexpected argument \"%s\" (usage: %s)\n", args[i].c_str(), kUsage);
            return 2;
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.root / "resources", ec)) {
        std::fprintf(stderr, "tiberon-tool verify: %s has no resources folder\n", options.root.string().c_str());
        return 2;
    }
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    options.print = [](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    };
    CampaignVerifier verifier(options);
    CampaignVerifier::Summary summary = verifier.Run();
    std::fflush(stdout);
    return summary.ok() ? 0 : 1;
}

const ToolCommand::Registrar registrar("verify", kUsage, &Run);

}  // namespace
