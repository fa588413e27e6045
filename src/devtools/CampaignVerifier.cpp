/*
 * Replays levels with visuals off and turns the results into report lines and a list of failures.
 * Run sets the resource root, loads the catalogues, checks the two level lists and then the
 * runner. The checks share summary_, which takes counts and failures, and graphs_, which grows as
 * levels are read, so a new graph is compared with those read before it. Listed levels go through
 * Play, which runs one set of taps from start to end; the runner is stepped by hand instead,
 * because its taps are chosen while it runs.
 */
#include "devtools/CampaignVerifier.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "level/NodeType.h"
#include "localization/Localizing.h"
#include "profile/Profile.h"
#include "profile/RunnerLevelsProfile.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "runtime/HeadlessPlay.h"
#include "runtime/Hero.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"

namespace fs = std::filesystem;

namespace {

// The runner policy taps a manual node of the hero's routine this often (game seconds).
constexpr float kRunnerTapPeriod = 0.75f;
// A hero alive that runs no distance for this long (game seconds) is stuck.
constexpr float kStuckSeconds = 8.0f;

// What one play came to. The defaults stand for a play that never started: outcome None and no
// tasks, which neither wins() nor meetsAll() accepts.
struct PlayResult {
    HeadlessPlay::Outcome outcome = HeadlessPlay::Outcome::None;
    std::vector<HeadlessPlay::TaskResult> tasks;
    int missedTaps = 0;

    // A win needs the first task met as well as the Win outcome; the other tasks do not matter
    // here. The empty test comes first because tasks[0] must exist.
    bool wins() const { return outcome == HeadlessPlay::Outcome::Win && !tasks.empty() && tasks[0].met; }
    // all_of is true for an empty list, so a Win with no tasks would pass; VerifyList turns away
    // levels without tasks before it plays them.
    bool meetsAll() const {
        return outcome == HeadlessPlay::Outcome::Win &&
               std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t.met; });
    }
    // "win [cb tc -]": the outcome and the codes of the tasks met ("-" for one not met).
    std::string Describe() const {
        // Any outcome besides Win and Lose reads "unfinished", None and Finish included.
        std::string out = outcome == HeadlessPlay::Outcome::Win    ? "win"
                          : outcome == HeadlessPlay::Outcome::Lose ? "lose"
                                                                   : "unfinished";
        out += " [";
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (i) out += ' ';
            out += tasks[i].met ? tasks[i].code : "-";
        }
        out += "]";
        if (missedTaps) out += fmt::format(" ({} taps found no node)", missedTaps);
        return out;
    }
};

// Plays the text once with the given taps and adds the game time to simulated. The level is parsed
// anew for each play, so nothing a play does to its LevelInfo reaches the next one. Text that does
// not parse gives the default result and adds no time.
PlayResult Play(std::string_view levelText, std::vector<HeadlessPlay::Tap> taps, unsigned seed, double& simulated) {
    PlayResult result;
    std::shared_ptr<LevelInfo> level = LevelInfo::Parse(levelText);
    if (!level) return result;
    // Declared before play, so it is destroyed after it and outlives the game that runs in it.
    engine::Engine engine;
    HeadlessPlay::Options options;
    options.seed = seed;
    options.visuals = false;
    options.taps = std::move(taps);
    HeadlessPlay play(level, options);
    play.Run();
    result.outcome = play.outcome();
    result.tasks = play.JudgeTasks();
    result.missedTaps = play.missedTaps();
    simulated += play.game().playTime();
    return result;
}

// Accepts null, which counts as not manual.
bool IsManual(const NodeInfo* info) {
    return info && (info->type == NodeType::ManualCondition || info->type == NodeType::ManualLoop ||
                    info->type == NodeType::ManualInput);
}

// Node kinds in node order and wave kinds: the same for a routine and its mirrored copies, so
// a live runner routine is matched to the pool entry it was copied from.
std::string RoutineShape(const RoutineInfo& routine) {
    // Each node adds its type code and kind with a comma, then "|" divides nodes from waves, so a
    // code in one part cannot pass for the same code in the other.
    std::string out;
    for (const auto& node : routine.nodes) out += std::string(ToCode(node->type)) + node->kind + ",";
    out += "|";
    for (const auto& wave : routine.enemyWaves) out += std::string(ToCode(wave->type)) + ",";
    return out;
}

}  // namespace

CampaignVerifier::CampaignVerifier(Options options) : options_(std::move(options)) {}

void CampaignVerifier::Print(const std::string& line) const {
    if (options_.print) options_.print(line);
}

// Only records the failure; Run prints the whole collection at the end.
void CampaignVerifier::Fail(const std::string& what) { summary_.failures.push_back(what); }

// Writes each routine as a braced list of nodes, with links given as node numbers instead of ids.
// For a main routine whose begin node, code A, links to a node of code B with no links, both of
// empty kind, the key is "main{A>1,;B>;}". Routines are taken in the level's order, so that order
// is part of the key.
std::string CampaignVerifier::GraphKey(const LevelInfo& level) {
    std::string key;
    for (const auto& routine : level.routines) {
        key += routine.get() == level.mainRoutine ? "main{" : "{";
        // Number the nodes in the order a walk from the begin node meets them, links in order;
        // nodes the walk never meets follow in file order.
        std::map<const NodeInfo*, int> number;
        std::vector<const NodeInfo*> order;
        // Kept outside the lambda so that a later walk goes on from the first node not yet
        // expanded instead of starting over.
        size_t expanded = 0;
        // Breadth first, with order serving as both the queue and the result. A node gets its
        // number when first met, equal to its index in order; a failed emplace means it has one
        // already, which also ends loops in the graph.
        auto walk = [&](const NodeInfo* start) {
            if (!start || !number.emplace(start, static_cast<int>(order.size())).second) return;
            order.push_back(start);
            for (; expanded < order.size(); ++expanded)
                for (const auto& link : order[expanded]->nextNodes)
                    if (link.info && number.emplace(link.info, static_cast<int>(order.size())).second)
                        order.push_back(link.info);
        };
        walk(routine->beginNode);
        for (const auto& node : routine->nodes) walk(node.get());
        for (const NodeInfo* n : order) {
            key += std::string(ToCode(n->type)) + n->kind + ">";
            // A link with no target still writes "-", so the place of the links after it is kept.
            // The walks expand each node they reach, so number already holds any target looked up
            // here.
            for (const auto& link : n->nextNodes) key += link.info ? std::to_string(number[link.info]) + "," : "-,";
            key += ";";
        }
        key += "}";
    }
    return key;
}

// Results of an earlier run are cleared first, or its graphs would show up as duplicates of
// themselves. Failed catalogues end the run early, since the lists to check come from them.
CampaignVerifier::Summary CampaignVerifier::Run() {
    summary_ = Summary{};
    graphs_.clear();
    engine::Resources::SetRoot(options_.root / "resources");
    Localizing::Init("");
    if (!Info::Init()) {
        for (const auto& e : Info::LoadErrors()) Fail("catalogues: " + e);
        Print("catalogues did not load");
        return summary_;
    }
    VerifyList("preset", true);
    VerifyList("strong", false);
    VerifyRunner();
    // graphs_ has an entry per level read, duplicates included, so the set is what counts distinct
    // graphs: three entries of which two share a key give 2.
    std::set<std::string> keys;
    for (const auto& g : graphs_) keys.insert(g.first);
    summary_.distinctGraphs = static_cast<int>(keys.size());
    Print(fmt::format("{} of {} listed levels playable, {} absent in episodes under construction, {} distinct node "
                      "graphs, {} runner routines ({} entered), {:.0f} s of game time played",
                      summary_.playable, summary_.levels, summary_.absent, summary_.distinctGraphs,
                      summary_.runnerRoutines, summary_.runnerSeen, summary_.simulatedSeconds));
    for (const auto& f : summary_.failures) Print("FAIL " + f);
    return summary_;
}

// The flag picks the catalogue; listName is just the label in the report. Each level yields one
// report line, while its problems also go to Fail one by one.
void CampaignVerifier::VerifyList(const std::string& listName, bool preset) {
    const LevelsListInfo& list = preset ? Info::preset() : Info::strong();
    listPosition_ = 0;
    for (const EpisodeInfo& episode : list.episodes) {
        for (const LevelIdInfo& id : episode.levels) {
            // Counts every listed entry across episodes, absent and missing ones too, so a level
            // keeps its position while files are still to come.
            ++listPosition_;
            const std::string name = listName + " " + id.id;
            const std::string resourcePath = episode.path + "/" + id.path;
            const fs::path file = options_.root / "resources" / (resourcePath + ".json");
            // With an error code the file system calls below that take it report trouble as a
            // false result instead of throwing.
            std::error_code ec;
            if (!fs::is_regular_file(file, ec)) {
                // An absent level of an unfinished episode is left out of summary_.levels and is
                // no failure; elsewhere a missing file counts as a level and fails.
                if (episode.isUnderConstruction) {
                    ++summary_.absent;
                    Print(name + ": absent (episode " + episode.id + " is under construction)");
                } else {
                    ++summary_.levels;
                    Print(name + ": missing " + resourcePath + ".json");
                    Fail(name + ": the level file is missing");
                }
                continue;
            }
            ++summary_.levels;
            std::string error;
            auto text = engine::Resources::ReadFile(file);
            std::unique_ptr<LevelInfo> level = text ? LevelInfo::Parse(*text, &error) : nullptr;
            if (!level || !level->mainRoutine || !level->mainRoutine->beginNode || level->tasks.empty()) {
                // The order matters: text and level are tested before level is dereferenced for
                // its tasks.
                const std::string why = !text            ? "cannot be read"
                                        : !level         ? "does not parse: " + error
                                        : level->tasks.empty() ? "has no tasks"
                                                               : "has no main routine with a begin node";
                Print(name + ": unreadable, " + why);
                Fail(name + ": the level " + why);
                continue;
            }
            std::string line = name + ":";
            // Gathered until the plays are done, because the report line ends in ok or FAILED
            // depending on whether any were found.
            std::vector<std::string> problems;

            // Compared before this level's own key is added, so a pair is reported once, under the
            // later level. If A, B and C share a graph, B names A, and C names both A and B.
            const std::string key = GraphKey(*level);
            for (const auto& g : graphs_)
                if (g.first == key) problems.push_back("same node graph as " + g.second);
            graphs_.emplace_back(key, name);

            // Solutions: every taps file of the level's folder, "main" first.
            const fs::path folder = options_.root / "solutions" / resourcePath;
            std::vector<fs::path> solutions;
            if (fs::is_directory(folder, ec))
                for (const auto& entry : fs::directory_iterator(folder, ec))
                    if (entry.path().extension() == ".taps") solutions.push_back(entry.path());
            // Directory iteration has no set order, so the rest are sorted by path to keep reports
            // alike between runs: best, alt and main become main, alt, best.
            std::sort(solutions.begin(), solutions.end(), [](const fs::path& a, const fs::path& b) {
                const bool am = a.stem() == "main", bm = b.stem() == "main";
                return am != bm ? am : a < b;
            });
            bool anyWins = false;
            for (const fs::path& s : solutions) {
                const std::string solution = s.stem().string();
                auto tapsText = engine::Resources::ReadFile(s);
                auto taps = tapsText ? HeadlessPlay::ParseTaps(*tapsText, &error) : std::nullopt;
                // The checks run left to right and stop at the first failure, so error holds the
                // message of the step that failed. A file that cannot be replayed is a problem,
                // but the other solutions are still tried.
                if (!taps || !HeadlessPlay::CheckTaps(*level, *taps, false, &error)) {
                    line += " " + solution + " unreadable;";
                    problems.push_back(solution + " cannot be replayed: " + (tapsText ? error : "unreadable file"));
                    continue;
                }
                PlayResult r = Play(*text, std::move(*taps), options_.seed, summary_.simulatedSeconds);
                line += " " + solution + " " + r.Describe() + ";";
                // A win by any file counts, whatever its name; the two names below carry a
                // stricter rule of their own.
                anyWins = anyWins || r.wins();
                if (solution == "main" && !r.wins()) problems.push_back("main does not win");
                if (solution == "best" && !r.meetsAll()) problems.push_back("best does not meet every task");
            }
            if (solutions.empty()) line += " no solutions;";
            // Playable means just that some solution won. A level can be counted here and still
            // end as FAILED, for example over a shared node graph.
            if (!anyWins) problems.push_back("no solution wins");
            else ++summary_.playable;

            PlayResult idle = Play(*text, {}, options_.seed, summary_.simulatedSeconds);
            line += " idle " + idle.Describe();
            // The first three positions of each list may be completed without a tap; from the
            // fourth on, meeting every task while idle is a problem.
            if (listPosition_ >= 4 && idle.meetsAll()) problems.push_back("the idle play meets every task");

            line += problems.empty() ? " - ok" : " - FAILED";
            Print(line);
            for (const auto& p : problems) Fail(name + ": " + p);
        }
    }
}

// Works in two parts: the runner episode's files are read and their graphs compared with all
// graphs so far, then the level assembled by the runner profile is played under the tapping
// policy. Failures of the first part do not stop the second.
void CampaignVerifier::VerifyRunner() {
    const EpisodeInfo& episode = Info::runnerEpisode();
    for (const LevelIdInfo& id : episode.levels) {
        const std::string resourcePath = episode.path + "/" + id.path;
        auto text = engine::Resources::ReadFile(options_.root / "resources" / (resourcePath + ".json"));
        std::unique_ptr<LevelInfo> level = text ? LevelInfo::Parse(*text) : nullptr;
        if (!level) {
            Fail("runner " + id.id + ": " + resourcePath + " cannot be read");
            continue;
        }
        const std::string key = GraphKey(*level);
        for (const auto& g : graphs_)
            if (g.first == key) Fail("runner " + id.id + ": same node graph as " + g.second);
        graphs_.emplace_back(key, "runner " + id.id);
    }

    Profile::Init();
    std::shared_ptr<LevelInfo> level = Profile::runner ? Profile::runner->GetRunnerLevelInfo() : nullptr;
    if (!level || level->routines.size() < 2 || !level->mainRoutine) {
        Print("runner: no runner level with a pool of routines");
        Fail("runner: the runner level needs a start routine and at least one more");
        return;
    }
    // Pool entries by shape; entries of the same shape cannot be told apart and count as one.
    std::map<std::string, std::vector<int>> shapes;
    // Indexes refer to level->routines, with the start routine skipped. Two pool entries of one
    // shape, say at 2 and 5, share a single key holding both indexes.
    for (size_t i = 0; i < level->routines.size(); ++i)
        if (level->routines[i].get() != level->mainRoutine)
            shapes[RoutineShape(*level->routines[i])].push_back(static_cast<int>(i));
    summary_.runnerRoutines = static_cast<int>(level->routines.size()) - 1;

    engine::Engine engine;
    HeadlessPlay::Options options;
    options.runner = true;
    options.seed = options_.seed;
    options.visuals = false;
    options.maxSeconds = options_.runnerSeconds;
    HeadlessPlay play(level, options);
    // The policy draws from its own generator, seeded from the options, so the same seed gives the
    // same sequence of draws.
    std::mt19937 policy(options_.seed);
    std::set<std::string> seen;
    const Routine* lastRoutine = nullptr;
    int joins = 0, boosters = 0;
    // lastWay starts below zero so that the first distance read, even 0, counts as a change and
    // starts the stuck clock.
    float nextTap = kRunnerTapPeriod, lastWayTime = 0.0f, lastWay = -1.0f;
    std::string problem;
    while (problem.empty()) {
        // When a step reports the end, a booster may carry the play on; if none can, the loop ends
        // without a problem of its own.
        if (!play.Step()) {
            if (play.ContinueWithBooster()) {
                ++boosters;
                continue;
            }
            break;
        }
        Game& game = play.game();
        const float now = game.playTime();
        std::vector<Hero*> heroes = game.charactersManager->GetHeroes();
        if (heroes.empty()) continue;
        Hero* hero = heroes.front();
        Routine* routine = hero->routine.get();
        // A change of routine is seen by comparing pointers; lastRoutine is never dereferenced.
        // The first routine is no join, so a hero passing through three routines makes two.
        if (routine && routine != lastRoutine) {
            if (lastRoutine) ++joins;
            lastRoutine = routine;
            if (routine->info) seen.insert(RoutineShape(*routine->info));
        }
        const float way = game.charactersManager->heroStats.totalWay;
        // Any change of distance restarts the clock, and so does a pause, when standing still is
        // expected. With the last change at 20.0 s the hero is still fine at 28.0 and stuck at
        // 28.1.
        if (way != lastWay || game.paused()) {
            lastWay = way;
            lastWayTime = now;
        } else if (now - lastWayTime > kStuckSeconds) {
            // Missing information is printed as 0, for the routine and the node alike.
            const Node* at = hero->prevNode.get();
            problem = fmt::format("the hero is stuck at {} s in routine {} at node {}", now,
                                  routine && routine->info ? routine->info->id : 0,
                                  at && at->info() ? at->info()->id : 0);
        }
        // The first second is exempt. If the hero is also stuck, this message replaces the other.
        if (now > 1.0f && hero->isShown() && !hero->inMove())
            problem = fmt::format("the hero is off every path at {} s", now);
        // The next tap is timed from now, not from when this one was due: a tap due at 0.75 but
        // made at 0.80 puts the next at 1.55. A routine with no manual node uses up its turn
        // without a tap.
        if (now >= nextTap && routine) {
            nextTap = now + kRunnerTapPeriod;
            std::vector<Node*> manual;
            for (auto& n : routine->nodes)
                if (n && IsManual(n->info())) manual.push_back(n.get());
            // The empty test is required: size() - 1 would wrap round to a huge index on an empty
            // list.
            if (!manual.empty()) manual[std::uniform_int_distribution<size_t>(0, manual.size() - 1)(policy)]->OnTap();
        }
    }
    summary_.simulatedSeconds += play.game().playTime();
    // The runner is meant to go on without end, so reaching Finish is a problem, unless an earlier
    // one has already been noted.
    if (problem.empty() && play.outcome() == HeadlessPlay::Outcome::Finish)
        problem = "the runner play finished at an end node";

    std::vector<std::string> unseen;
    int seenEntries = 0;
    // Entering a shape credits all entries that share it, so one with two indexes adds 2 to
    // seenEntries. Entries not entered are listed counting from one: index 3 is shown as 4.
    for (const auto& [shape, entries] : shapes) {
        if (seen.count(shape))
            seenEntries += static_cast<int>(entries.size());
        else
            for (int i : entries) unseen.push_back(std::to_string(i + 1));
    }
    summary_.runnerSeen = seenEntries;
    std::string line = fmt::format("runner: {:.0f} s played, {} joins, {} boosters, {} of {} routines entered",
                                   play.game().playTime(), joins, boosters, seenEntries, summary_.runnerRoutines);
    if (!unseen.empty()) {
        std::string list;
        for (const auto& u : unseen) list += (list.empty() ? "" : ", ") + u;
        line += " (never: " + list + ")";
        Fail("runner: routines never entered: " + list);
    }
    if (!problem.empty()) {
        line += "; " + problem;
        Fail("runner: " + problem);
    }
    Print(line + (unseen.empty() && problem.empty() ? " - ok" : " - FAILED"));
}
