/*
 * Plays a level at a fixed time step and reports how it went. The constructor builds the game's
 * objects, connects them and starts the play; Step applies the taps that are due and ticks the
 * engine once, and Run repeats that until isOver. The event handlers store the outcome, which the
 * report joins with the hero's statistics and the judged tasks. ReadInputFile, ParseTaps and
 * CheckTaps handle the input files and need no play. The time scale is shared by the whole engine,
 * so construction and destruction both set it back to 1.
 */
#include "runtime/HeadlessPlay.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "level/LevelInfo.h"
#include "level/LevelLimits.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "runtime/LevelRoutinesManager.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutineItemsFactory.h"
#include "runtime/RunnerRoutinesManager.h"
#include "runtime/TaskSampler.h"
#include "runtime/ValueParsing.h"
#include "tasks/TaskProfile.h"

namespace {
// Frames run at most per second of game time allowed: pauses (help bubbles) hold game time
// still for a few frames, and a play that stays paused must still end.
constexpr long long kFrameAllowance = 4;
// Added on top of the product, so a play with a very short limit still has frames to spend in
// pauses.
constexpr long long kExtraFrames = 600;

const char* ResultName(FinishResult r) {
    switch (r) {
        case FinishResult::BatteryEmpty: return "BatteryEmpty";
        case FinishResult::Killed: return "Killed";
        case FinishResult::Finished: return "Finished";
    }
    return "";
}

// A play stopped by its time or frame limit has no outcome and is reported as "none".
const char* OutcomeName(HeadlessPlay::Outcome o) {
    switch (o) {
        case HeadlessPlay::Outcome::Win: return "win";
        case HeadlessPlay::Outcome::Lose: return "lose";
        case HeadlessPlay::Outcome::Finish: return "finish";
        default: return "none";
    }
}

// Halves to the even neighbour, like the task values.
float RoundEven(float v) { return std::nearbyint(v); }
}  // namespace

HeadlessPlay::HeadlessPlay(std::shared_ptr<LevelInfo> level, Options options) : options_(std::move(options)) {
    // Recorded taps (with frames) come in frame order, scripted ones in time order.
    std::stable_sort(options_.taps.begin(), options_.taps.end(), [](const Tap& a, const Tap& b) {
        // A negative frame means the tap has only a time. The sort is stable, so taps due at the
        // same moment keep the order they were given in.
        return (a.frame >= 0 && b.frame >= 0) ? a.frame < b.frame : a.seconds < b.seconds;
    });
    // Clamped so that an absurd time limit cannot overflow the frame count.
    const double allowed = std::clamp(static_cast<double>(options_.maxSeconds), 0.0, 1e12);
    // If the step were 0.25 s, a limit of 10 s would need 40 steps and allow 40 * 4 + 600 = 760.
    maxFrames_ = static_cast<long long>(std::ceil(allowed / kFrameStep)) * kFrameAllowance + kExtraFrames;

    // An earlier play may have ended paused, which leaves the shared scale at 0 and would keep
    // this one from advancing.
    engine::Time::SetTimeScale(1.0f);
    root_ = engine::GameObject::Create("Game");
    game_ = root_->AddComponent<Game>();
    game_->placement = options_.runner ? GamePlacement::Runner : GamePlacement::Level;
    // Seeded before Init, so draws made while the play is being set up repeat as well.
    game_->random.Seed(options_.seed);
    game_->visuals = options_.visuals;
    auto* factory = root_->AddComponent<RoutineItemsFactory>();
    factory->game = game_;
    auto* characters = root_->AddComponent<CharactersManager>();
    characters->game = game_;
    auto* routinesObject = engine::GameObject::Create("Routines", root_);
    RoutinesManager* routines = nullptr;
    if (options_.runner)
        routines = routinesObject->AddComponent<RunnerRoutinesManager>();
    else
        routines = routinesObject->AddComponent<LevelRoutinesManager>();
    routines->game = game_;
    // Game::Init skips a manager it has no reference to, so all three must be set before it is
    // called.
    game_->routineItemsFactory = factory;
    game_->charactersManager = characters;
    game_->routinesManager = routines;

    links_.emplace_back(game_->OnWin.Add([this] {
        outcome_ = Outcome::Win;
        result_ = game_->endResult();
    }));
    links_.emplace_back(game_->OnLose.Add([this] {
        outcome_ = Outcome::Lose;
        result_ = game_->endResult();
    }));
    links_.emplace_back(game_->OnFinish.Add([this](FinishResult r) {
        outcome_ = Outcome::Finish;
        result_ = r;
    }));
    // The caller's last chance to adjust the game or listen to it before Init runs; the handlers
    // above are already connected by then.
    if (options_.beforeInit) options_.beforeInit(*game_);
    game_->Init(std::move(level));
}

HeadlessPlay::~HeadlessPlay() {
    // The handlers capture this object, so they are disconnected before the game they listen to is
    // destroyed.
    links_.clear();
    if (root_) engine::GameObject::Destroy(root_);
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->FlushDestroyed();
    // A play that ended is left paused at scale 0, which would hold still whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

bool HeadlessPlay::isOver() const {
    // The step limit also counts paused ticks, so it ends a play whose game time has stopped and
    // would never reach maxSeconds.
    return outcome_ != Outcome::None || game_->playTime() >= options_.maxSeconds || steps_ >= maxFrames_;
}

void HeadlessPlay::ApplyDueTaps() {
    const float now = game_->playTime();
    // A tap with a frame is matched against the frames played, and its time is then ignored;
    // otherwise the play time decides.
    auto due = [&](const Tap& tap) { return tap.frame >= 0 ? tap.frame <= frames_ : tap.seconds <= now; };
    // Several taps can be due in one step, and all of them are applied before the tick.
    while (nextTap_ < options_.taps.size() && due(options_.taps[nextTap_])) {
        const Tap& tap = options_.taps[nextTap_++];
        // Records the moment the tap was really applied, not the one asked for, and does so even
        // if it turns out to be missed.
        appliedTaps_.push_back(Tap{now, tap.routineId, tap.nodeId, frames_});
        RoutinesManager* rm = game_->routinesManager.get();
        Routine* routine = rm ? rm->GetRoutineById(tap.routineId) : nullptr;
        Node* node = routine ? routine->GetNodeById(tap.nodeId) : nullptr;
        // A missing routine, a missing node and a node that refuses the tap all count as missed.
        // The tap is used up and not tried again.
        if (!node || !node->OnTap()) ++missedTaps_;
    }
}

bool HeadlessPlay::Step() {
    if (isOver()) return false;
    ApplyDueTaps();
    engine::Engine::Current().Tick(kFrameStep);
    // Counts every tick, paused or not, for the limit in isOver, while frames_ below times the
    // taps.
    ++steps_;
    // Frames of play are those in which game time ran, as in the level scene: a paused frame
    // (a help bubble) is no moment a tap can be told to land on.
    if (engine::Time::deltaTime() > 0.0f) ++frames_;
    return !isOver();
}

void HeadlessPlay::Run() {
    while (Step()) {
    }
}

std::string HeadlessPlay::ReportJSON() const { return Report(*game_, outcome_, result_, frames_); }

std::string HeadlessPlay::Report(const Game& g, Outcome outcome, std::optional<FinishResult> result, long long frames) {
    const CharactersManager* cm = g.charactersManager.get();
    const HeroStats stats = cm ? cm->heroStats : HeroStats{};
    std::string out = "{\"outcome\":\"";
    out += OutcomeName(outcome);
    out += "\",\"result\":";
    out += result ? fmt::format("\"{}\"", ResultName(*result)) : std::string("null");
    out += fmt::format(",\"bits\":{},\"touches\":{}", g.bits, g.touches);
    // Rounded to one decimal before formatting: 12.34 becomes 123.4, then 123, then 12.3. A tie
    // goes to the even digit, so 0.25 gives 0.2.
    out += fmt::format(",\"maxSpeed\":{:.1f}", RoundEven(stats.maxSpeed * 10.0f) / 10.0f);
    out += fmt::format(",\"way\":{}", static_cast<long long>(RoundEven(stats.totalWay)));
    out += fmt::format(",\"playTime\":{}", static_cast<long long>(RoundEven(g.playTime())));
    // The charge is written as a whole percentage, so 0.5 becomes 50.
    out += fmt::format(",\"battery\":{}", static_cast<long long>(RoundEven(stats.battery * 100.0f)));
    out += fmt::format(",\"frames\":{},\"tasks\":[", frames);
    const std::vector<TaskResult> tasks = JudgeTasks(g);
    for (size_t i = 0; i < tasks.size(); ++i)
        out += fmt::format("{}{{\"type\":\"{}\",\"value\":{},\"met\":{}}}", i ? "," : "", tasks[i].code, tasks[i].value,
                           tasks[i].met ? "true" : "false");
    out += "]}";
    return out;
}

std::vector<HeadlessPlay::TaskResult> HeadlessPlay::JudgeTasks() const { return JudgeTasks(*game_); }

std::vector<HeadlessPlay::TaskResult> HeadlessPlay::JudgeTasks(const Game& g) {
    std::vector<TaskResult> results;
    if (!g.levelInfo) return results;
    TaskSampler::Tasks tasks;
    for (auto& info : g.levelInfo->tasks)
        if (info) tasks.push_back(std::make_shared<TaskProfile>(info));
    // Fills in every task's temporary value from the play, so it must run before the loop below
    // reads them.
    TaskSampler::SetTaskTempValues(tasks, g);
    for (const auto& task : tasks) {
        const TaskProfile& t = *task;
        TaskResult r{std::string(ToCode(t.info().type)), t.GetValueString(t.tempValue()), t.IsValueSatisfy(t.tempValue())};
        // The report writes the value without quotes, so an empty one would make the JSON invalid.
        if (r.value.empty()) r.value.push_back('0');  // not `= "0"`: g++ 12 warns falsely there
        results.push_back(std::move(r));
    }
    return results;
}

bool HeadlessPlay::ContinueWithBooster() {
    // Only a runner finish by an empty battery or a kill can be continued. A level ends in a win
    // or a loss and is refused here.
    if (outcome_ != Outcome::Finish || !result_ || *result_ == FinishResult::Finished) return false;
    if (*result_ == FinishResult::BatteryEmpty)
        game_->UseRefillBooster();
    else
        game_->UseDebugBooster();
    // Finish paused the game and the boosters leave it so; without this the game time would stay
    // still.
    game_->SetPaused(false);
    // Clearing the outcome lets Step go on. Steps and play time are not reset, so the limits cover
    // the whole play, continuations included.
    outcome_ = Outcome::None;
    result_.reset();
    return true;
}

std::optional<std::string> HeadlessPlay::ReadInputFile(const std::string& file, std::string* error) {
    // Passing an error code keeps the file system queries from throwing when a path cannot be
    // examined.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        if (error) *error = file + ": is a directory";
        return std::nullopt;
    }
    // Neither a level nor a taps file is ever that big: refused before it is read at all.
    if (const auto bytes = std::filesystem::file_size(file, ec); !ec)
        if (auto tooBig = LevelLimits::CheckTextSize(bytes)) {
            if (error) *error = file + ": " + *tooBig;
            return std::nullopt;
        }
    auto text = engine::Resources::ReadFile(file);
    if (!text && error)
        *error = file + ": cannot read the file (" + (std::filesystem::exists(file, ec) ? "I/O error" : "no such file") + ")";
    return text;
}

std::optional<std::vector<HeadlessPlay::Tap>> HeadlessPlay::ParseTaps(std::string_view text, std::string* error) {
    std::vector<Tap> taps;
    int lineNumber = 0;
    size_t start = 0;
    // The comparison includes the end of the text, so after a final newline one last empty line is
    // read, and the break for empty lines ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        // Everything from a hash sign on is dropped, so a line holding only a remark counts as
        // empty.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        // With any other number of words all three values stay empty, so the single check below
        // rejects both malformed numbers and lines of the wrong length.
        auto seconds = words.size() == 3 ? ValueParsing::ParseFloat(words[0]) : std::nullopt;
        auto routine = words.size() == 3 ? ValueParsing::ParseInt(words[1]) : std::nullopt;
        auto node = words.size() == 3 ? ValueParsing::ParseInt(words[2]) : std::nullopt;
        if (!seconds || !routine || !node || *seconds < 0.0f) {
            if (error) *error = fmt::format("line {}: expected \"SECONDS ROUTINE_ID NODE_ID\", got \"{}\"", lineNumber, line);
            return std::nullopt;
        }
        taps.push_back(Tap{*seconds, *routine, *node});
        if (end == text.size()) break;
    }
    return taps;
}

bool HeadlessPlay::CheckTaps(const LevelInfo& level, const std::vector<Tap>& taps, bool runner, std::string* error) {
    for (const Tap& tap : taps) {
        bool found = false;
        // In a runner the routine id only has to be positive: the tap passes if some routine of
        // the level has the node. A level play needs the node in the very routine named.
        if (runner) {
            for (auto& r : level.routines) found = found || r->GetNodeById(tap.nodeId) != nullptr;
            found = found && tap.routineId > 0;
        } else if (const RoutineInfo* r = level.GetRoutineById(tap.routineId)) {
            found = r->GetNodeById(tap.nodeId) != nullptr;
        }
        if (!found) {
            // Checking stops at the first bad tap, so the message names that one only.
            if (error) *error = fmt::format("tap at {} s: routine {} has no node {}", tap.seconds, tap.routineId, tap.nodeId);
            return false;
        }
    }
    return true;
}
