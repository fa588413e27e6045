/*
 * Grows a chain of routines ahead of the hero and drops those left behind. CreateMainRoutine
 * starts it with a copy of the level's main routine, and CreateNextRoutines hangs a randomly
 * picked copy on each UnionEnd node, writing the follower's id into that node's value.
 * SwitchRoutines later reads those ids back to find where to extend the chain. The manager owns
 * the copied records and must keep them as long as their routines use them.
 */
#include "runtime/RunnerRoutinesManager.h"

#include <algorithm>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "level/LevelInfo.h"
#include "runtime/Game.h"
#include "runtime/Routine.h"

TIBERON_COMPONENT(RunnerRoutinesManager);

namespace {
constexpr const char* kTag = "Runner";

// The whole text must be a number that fits an int: "12" gives 12, while "12a" gives 0.
int ParseId(const std::string& text) {
    try {
        size_t used = 0;
        int v = std::stoi(text, &used);
        return used == text.size() ? v : 0;
    } catch (...) {
        return 0;
    }
}
}  // namespace

void RunnerRoutinesManager::Init() { CreateMainRoutine(); }

void RunnerRoutinesManager::Reset() {
    while (!routines.empty()) {
        Routine* front = routines.front().get();
        // A null reference is erased by hand: RemoveRoutine returns early on null without touching
        // the list, so the loop would not end.
        if (front)
            RemoveRoutine(front);
        else
            routines.erase(routines.begin());
    }
    CreateMainRoutine();
}

RoutineInfo* RunnerRoutinesManager::Keep(std::unique_ptr<RoutineInfo> info) {
    copies_.push_back(std::move(info));
    return copies_.back().get();
}

void RunnerRoutinesManager::CreateMainRoutine() {
    Game* g = game.get();
    if (!g || !g->levelInfo || !g->levelInfo->mainRoutine) {
        engine::Log::Warn(kTag, "runner level has no main routine");
        return;
    }
    LevelInfo& level = *g->levelInfo;
    nextRoutineInfos.clear();
    for (auto& r : level.routines)
        if (r.get() != level.mainRoutine) nextRoutineInfos.push_back(r.get());
    if (nextRoutineInfos.empty()) engine::Log::Warn(kTag, "runner level has no routine to follow its main routine");

    RoutineInfo* copy = Keep(std::make_unique<RoutineInfo>(&level, *level.mainRoutine, false));
    Routine* main = CreateRoutine(copy);
    main->isMain = true;
    mainRoutine = main;
    // The next id to hand out: after a main routine with id 1, the followers get 2, 3 and so on.
    lastRoutineId = copy->id + 1;
    mainCreated_ = main->OnCreate.Add([this](Routine& r) {
        mainCreated_ = engine::Connection();
        for (Routine* next : CreateNextRoutines(r)) CreateNextRoutines(*next);
    });
}

// usedRoutineIds holds indexes into nextRoutineInfos, oldest first, and at most two thirds of n.
// With n = 6 a fifth entry pushes out the oldest, leaving at least two indexes unused; with n = 1
// the memory empties at once, so the single routine can repeat.
int RunnerRoutinesManager::PickRoutineIndex() {
    const int n = static_cast<int>(nextRoutineInfos.size());
    Game* g = game.get();
    if (n == 0 || !g) return -1;
    std::vector<int> positions(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) positions[static_cast<size_t>(i)] = i;
    const int i = g->random.PickAvoiding(positions, usedRoutineIds);
    usedRoutineIds.push_back(i);
    if (static_cast<int>(usedRoutineIds.size()) > (2 * n) / 3) usedRoutineIds.erase(usedRoutineIds.begin());
    return i;
}

// Call this once per routine: a second call would build another set of followers and point the
// nodes at those.
std::vector<Routine*> RunnerRoutinesManager::CreateNextRoutines(Routine& routine) {
    std::vector<Routine*> made;
    Game* g = game.get();
    if (!routine.info || !g) return made;
    for (auto& node : routine.info->nodes) {
        if (node->type != NodeType::UnionEnd) continue;
        const int i = PickRoutineIndex();
        if (i < 0) break;  // nothing can follow: the UnionEnd stays a dead end
        const bool mirror = g->random.Value() >= 0.5f;
        RoutineInfo* copy =
            Keep(std::make_unique<RoutineInfo>(g->levelInfo.get(), *nextRoutineInfos[static_cast<size_t>(i)], mirror));
        copy->id = lastRoutineId++;
        node->value = std::to_string(copy->id);
        node->united = true;
        copy->ResolveLinks();
        if (const NodeInfo* begin = copy->beginNode) {
            // Lays the follower's begin node exactly on the UnionEnd. With the routine at x 100,
            // the node at 40 and begin at 15, the copy goes to 125, and 125 + 15 equals 100 + 40.
            copy->x = routine.info->x + node->x - begin->x;
            copy->y = routine.info->y + node->y - begin->y;
        }
        if (Routine* r = CreateRoutine(copy)) made.push_back(r);
    }
    return made;
}

// The info pointer is read first, since the base call destroys the routine. Its record moves to
// retired_ instead of being freed here, as the routine may still refer to it.
void RunnerRoutinesManager::RemoveRoutine(Routine* routine) {
    const RoutineInfo* info = routine ? routine->info : nullptr;
    RoutinesManager::RemoveRoutine(routine);
    auto it = std::find_if(copies_.begin(), copies_.end(), [info](const auto& c) { return c.get() == info; });
    if (!info || it == copies_.end()) return;
    retired_.push_back(std::move(*it));
    copies_.erase(it);
}

// Keeps two routines built ahead. If each has one UnionEnd and 1, 2 and 3 exist, passing from 1
// into 2 builds 4 behind 3. Passing from 3 into 4 makes the limit 2, so routine 1 goes while 2
// stays.
void RunnerRoutinesManager::SwitchRoutines(Routine& prevRoutine, Routine& nextRoutine) {
    // What was removed at the last switch is long destroyed: its records can go.
    retired_.clear();
    const int limit = prevRoutine.info ? prevRoutine.info->id - 1 : 0;
    // Collected first because RemoveRoutine erases from routines, which must not happen while
    // looping over it.
    std::vector<Routine*> old;
    for (auto& r : routines)
        if (Routine* routine = r.get(); routine && routine->info && routine->info->id < limit) old.push_back(routine);
    for (Routine* routine : old) RemoveRoutine(routine);
    if (!nextRoutine.info) return;
    for (auto& node : nextRoutine.info->nodes) {
        if (node->type != NodeType::UnionEnd || !node->united) continue;
        if (Routine* following = GetRoutineById(ParseId(node->value))) CreateNextRoutines(*following);
    }
}
