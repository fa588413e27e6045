// replay-code / replay: a play of a campaign level as a short code, and the code played back.
//   replay-code LEVEL_FILE TAPS_FILE --seed N   prints the code of that play (the level must be
//                                               one of the preset or strong catalogue's files)
//   replay CODE [--root DIR]                    finds the level in the catalogues, plays it
//                                               headless and prints the report of `play`
// A code that does not decode, fails its check or names an unknown level, and any bad input,
// gives one line on stderr and exit 2.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "runtime/HeadlessPlay.h"
#include "runtime/ReplayCode.h"
#include "tool/ToolCommand.h"

namespace {

constexpr const char* kCodeUsage = "replay-code LEVEL_FILE TAPS_FILE --seed N";
constexpr const char* kReplayUsage = "replay CODE [--root DIR]";

// Returns the exit status 2 itself, so a caller can print its one line and leave with a single
// return statement.
int Fail(const char* command, const std::string& message) {
    std::fprintf(stderr, "tiberon-tool %s: %s\n", command, message.c_str());
    return 2;
}

// Reads the catalogues that Info::Init loads, so both commands call that first. A value other than
// Strong gets the preset list.
const LevelsListInfo& Catalogue(ReplayCode::List list) {
    return list == ReplayCode::List::Strong ? Info::strong() : Info::preset();
}

// The campaign level whose file this is.
std::optional<std::pair<ReplayCode::List, std::string>> FindLevelByFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Both sides are made canonical before comparing, so a relative path, one with ".." in it or
    // one through a symlink still matches the catalogue's own path. Preset is searched first, so a
    // file listed in both catalogues is reported as a preset level.
    const auto wanted = std::filesystem::weakly_canonical(file, ec);
    for (ReplayCode::List list : {ReplayCode::List::Preset, ReplayCode::List::Strong})
        for (const auto& episode : Catalogue(list).episodes)
            for (const auto& level : episode.levels) {
                // A catalogue entry whose file is not found is passed over, not treated as an
                // error.
                auto found = engine::Resources::Find(Catalogue(list).GetLevelPath(level.id));
                if (!found.empty() && std::filesystem::weakly_canonical(found, ec) == wanted)
                    return std::make_pair(list, level.id);
            }
    return std::nullopt;
}

// Recording and replaying both take their options from here, so the two runs differ in nothing but
// the seed and taps passed in. A setting added for one command alone could make a replay drift
// from its recording.
HeadlessPlay::Options PlayOptions(std::uint32_t seed, std::vector<HeadlessPlay::Tap> taps) {
    HeadlessPlay::Options options;
    options.seed = seed;
    options.visuals = false;
    options.taps = std::move(taps);
    return options;
}

int RunReplayCode(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    // Optional, so that a missing --seed is told apart from the valid seed 0.
    std::optional<std::uint32_t> seed;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed") {
            // The bounds test comes first, so ++i never steps past the end. The assignment sits
            // inside the condition: a value that does not parse leaves seed empty and fails here.
            // A repeated --seed overwrites the earlier one.
            if (i + 1 >= args.size() || !(seed = ToolCommand::ParseSeed(args[++i])))
                return Fail("replay-code", "--seed needs a whole number from 0 to 4294967295");
        } else if (!args[i].empty() && args[i][0] != '-' && files.size() < 2) {
            files.push_back(args[i]);
        } else {
            // Reached by a third file name, an empty argument or an unknown option.
            return Fail("replay-code", "unexpected argument \"" + args[i] + "\" (usage: " + kCodeUsage + ")");
        }
    }
    if (files.size() != 2 || !seed) return Fail("replay-code", std::string("usage: ") + kCodeUsage);
    if (!Info::Init()) return Fail("replay-code", "the catalogues cannot be read");
    auto where = FindLevelByFile(files[0]);
    if (!where) return Fail("replay-code", files[0] + ": not a level of the preset or strong catalogue");

    std::string error;
    auto text = HeadlessPlay::ReadInputFile(files[0], &error);
    if (!text) return Fail("replay-code", error);
    std::shared_ptr<LevelInfo> level = LevelInfo::Parse(*text, &error);
    if (!level) return Fail("replay-code", files[0] + ": " + error);
    auto tapsText = HeadlessPlay::ReadInputFile(files[1], &error);
    if (!tapsText) return Fail("replay-code", error);
    auto taps = HeadlessPlay::ParseTaps(*tapsText, &error);
    // The order matters: CheckTaps dereferences taps, so it may run only once parsing has
    // succeeded.
    if (!taps || !HeadlessPlay::CheckTaps(*level, *taps, false, &error)) return Fail("replay-code", files[1] + ": " + error);

    // The code keeps the frame each tap landed before, so the replay lands it there too.
    ReplayCode::Recording recording{where->first, where->second, *seed, {}};
    {
        // Declared before play, so it is destroyed after it; the block ends both before the code
        // is printed.
        engine::Engine engine;
        HeadlessPlay play(level, PlayOptions(*seed, std::move(*taps)));
        play.Run();
        // The code is built from the taps the play reports as applied, with their frames, not from
        // the list in the taps file.
        for (const auto& tap : play.appliedTaps())
            recording.taps.push_back({static_cast<std::uint32_t>(tap.frame), static_cast<std::uint32_t>(tap.routineId),
                                      static_cast<std::uint32_t>(tap.nodeId)});
    }
    std::printf("%s\n", ReplayCode::Encode(recording).c_str());
    return 0;
}

int RunReplay(const std::vector<std::string>& args) {
    std::string code;
    std::optional<std::filesystem::path> root;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--root") {
            if (i + 1 >= args.size()) return Fail("replay", "--root needs a folder");
            root = args[++i];
        } else if (code.empty() && !args[i].empty() && args[i][0] != '-') {
            // Accepted only while code is empty, so a second code falls through to the error
            // below.
            code = args[i];
        } else {
            return Fail("replay", "unexpected argument \"" + args[i] + "\" (usage: " + kReplayUsage + ")");
        }
    }
    if (code.empty()) return Fail("replay", std::string("no code given (usage: ") + kReplayUsage + ")");
    std::string error;
    auto recording = ReplayCode::Decode(code, &error);
    if (!recording) return Fail("replay", error);
    // Must come before Info::Init and LoadText, so that catalogues and level are looked up under
    // the new root. With --root work the folder is work/resources.
    if (root) engine::Resources::SetRoot(*root / "resources");
    if (!Info::Init()) return Fail("replay", "the catalogues cannot be read");
    const std::string path = Catalogue(recording->list).GetLevelPath(recording->levelId);
    if (path.empty())
        return Fail("replay", "the code names level " + recording->levelId + " of the " +
                                  std::string(ReplayCode::ListName(recording->list)) + " list, which the catalogue lacks");
    auto text = engine::Resources::LoadText(path, false);
    if (!text) return Fail("replay", "level " + recording->levelId + " (" + path + ") cannot be read");
    std::shared_ptr<LevelInfo> level = LevelInfo::Parse(*text, &error);
    if (!level) return Fail("replay", path + ": " + error);

    std::vector<HeadlessPlay::Tap> taps;
    // The members change order: a recorded tap of frame 120, routine 3, node 7 becomes {0.0f, 3,
    // 7, 120}. The first member stays zero because the code carries a frame instead.
    for (const auto& t : recording->taps)
        taps.push_back({0.0f, static_cast<int>(t.routineId), static_cast<int>(t.nodeId), static_cast<long long>(t.frame)});
    // A code can decode and still hold taps that do not fit this level. The check has to precede
    // the move of taps into the options.
    if (!HeadlessPlay::CheckTaps(*level, taps, false, &error)) return Fail("replay", error);
    engine::Engine engine;
    // Lives outside the block so the text outlasts the play that produced it.
    std::string report;
    {
        HeadlessPlay play(level, PlayOptions(recording->seed, std::move(taps)));
        play.Run();
        report = play.ReportJSON();
    }
    std::printf("%s\n", report.c_str());
    return 0;
}

// These objects pass each function on with its name and usage when they are initialised; nothing
// else here refers to RunReplayCode or RunReplay.
const ToolCommand::Registrar codeRegistrar("replay-code", kCodeUsage, RunReplayCode);
const ToolCommand::Registrar replayRegistrar("replay", kReplayUsage, RunReplay);

}  // namespace
