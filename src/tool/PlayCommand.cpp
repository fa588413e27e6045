// play: plays a level file headless at 60 frames per second of game time and prints one JSON
// line with the outcome and the measured quantities. Contract: a run that completes prints the
// report and exits 0 whatever its outcome; bad input (a file that cannot be read or parsed, a
// taps line that does not parse, a tap on a node the level does not have, a bad option) gives
// one line on stderr and exit 2. With --seed the run is exactly repeatable.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "level/LevelInfo.h"
#include "main/CommandLine.h"
#include "runtime/GameRandom.h"
#include "runtime/HeadlessPlay.h"
#include "runtime/ValueParsing.h"
#include "tool/ToolCommand.h"

namespace {

constexpr const char* kUsage = "play LEVEL [--taps FILE] [--max-seconds S] [--runner] [--seed N]";

int Fail(const std::string& message) {
    std::fprintf(stderr, "tiberon-tool play: %s\n", message.c_str());
    return 2;
}

int RunPlay(const std::vector<std::string>& args) {
    std::string levelFile, tapsFile;
    HeadlessPlay::Options options;
    std::optional<std::uint32_t> seed;
    CLI::App app("play", "tiberon-tool play");
    app.set_help_flag();
    CommandLine::Text taps, maxSeconds, seedText;
    app.add_flag("--runner", options.runner);
    // A value given twice: the last one counts.
    for (auto [name, into] : {std::pair{"--taps", &taps}, {"--max-seconds", &maxSeconds}, {"--seed", &seedText}})
        CommandLine::AddValue(app, name, *into)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("LEVEL", levelFile);
    if (std::string problem = CommandLine::Parse(app, args); !problem.empty())
        return Fail(ToolCommand::Unexpected(problem, kUsage));
    if (taps) {
        if (taps->empty()) return Fail("--taps needs a file");
        tapsFile = *taps;
    }
    if (maxSeconds) {
        auto s = ValueParsing::ParseFloat(*maxSeconds);
        if (!s || *s < 0.0f) return Fail("--max-seconds needs a number of seconds, 0 or more");
        options.maxSeconds = *s;
    }
    if (seedText) {
        seed = ToolCommand::ParseSeed(*seedText);
        if (!seed) return Fail("--seed needs a whole number from 0 to 4294967295");
    }
    if (!app.count("LEVEL")) return Fail(std::string("no level file given (usage: ") + kUsage + ")");

    std::string error;
    auto text = HeadlessPlay::ReadInputFile(levelFile, &error);
    if (!text) return Fail(error);
    std::shared_ptr<LevelInfo> level = LevelInfo::Parse(*text, &error);
    if (!level) return Fail(levelFile + ": " + error);

    if (!tapsFile.empty()) {
        auto tapsText = HeadlessPlay::ReadInputFile(tapsFile, &error);
        if (!tapsText) return Fail(error);
        auto taps = HeadlessPlay::ParseTaps(*tapsText, &error);
        if (!taps) return Fail(tapsFile + ": " + error);
        if (!HeadlessPlay::CheckTaps(*level, *taps, options.runner, &error)) return Fail(tapsFile + ": " + error);
        options.taps = std::move(*taps);
    }
    options.seed = seed ? *seed : GameRandom::RandomSeed();
    options.visuals = false;  // nothing draws: the report is the same, sooner

    engine::Engine engine;
    std::string report;
    {
        HeadlessPlay play(level, options);
        play.Run();
        report = play.ReportJSON();
    }
    report += "\n";
    if (std::fwrite(report.data(), 1, report.size(), stdout) != report.size() || std::fflush(stdout) != 0)
        return Fail("cannot write the output");
    return 0;
}

const ToolCommand::Registrar registrar("play", kUsage, RunPlay);

}  // namespace
