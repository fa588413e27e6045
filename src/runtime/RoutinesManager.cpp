/*
 * Creates and removes live routines and passes their events on as the manager's own, so listeners
 * can subscribe here instead of to each routine. CreateRoutine files its subscriptions per routine
 * in connections_, and RemoveRoutine cuts them before it takes the routine apart.
 */
#include "runtime/RoutinesManager.h"

#include <string>

#include "engine/GameObject.h"
#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "runtime/Game.h"
#include "runtime/Routine.h"

void RoutinesManager::Reset() {
    for (auto& r : routines)
        if (Routine* routine = r.get()) routine->Reset();
}

Routine* RoutinesManager::CreateRoutine(RoutineInfo* routineInfo) {
    if (!routineInfo) return nullptr;
    auto* object = engine::GameObject::Create("Routine" + std::to_string(routineInfo->id), gameObject());
    auto* routine = object->AddComponent<Routine>();
    routine->routinesManager = this;
    routine->info = routineInfo;
    auto& links = connections_[routine];
    links.push_back(routine->OnNodeAdd.Add([this](Routine& r, Node& n) { OnNodeAdd.Invoke(r, n); }));
    links.push_back(routine->OnNodeRemove.Add([this](Routine& r, Node& n) { OnNodeRemove.Invoke(r, n); }));
    // The callback has to disconnect itself, but its connection exists only once Add has returned;
    // the shared holder lets it reach the value filled in afterwards. A copy goes into links too,
    // so a routine removed while still building is cut off as well.
    auto created = std::make_shared<engine::Connection>();
    *created = routine->OnCreate.Add([this, created](Routine& r) {
        created->Disconnect();
        OnRoutineCreate.Invoke(r);
    });
    links.push_back(*created);
    routines.emplace_back(routine);
    OnRoutineAdd.Invoke(*routine);
    return routine;
}

// Listeners of OnRoutineRemove get a routine that is already gone from routines and mainRoutine
// but not yet destroyed.
void RoutinesManager::RemoveRoutine(Routine* routine) {
    if (!routine) return;
    if (auto it = connections_.find(routine); it != connections_.end()) {
        for (auto& c : it->second) c.Disconnect();
        connections_.erase(it);
    }
    std::erase_if(routines, [routine](const engine::Ref<Routine>& r) { return r.get() == routine || !r; });
    if (mainRoutine.get() == routine) mainRoutine.Reset();
    OnRoutineRemove.Invoke(*routine);
    engine::GameObject::Destroy(routine->gameObject());
}

Routine* RoutinesManager::GetRoutineById(int id) const {
    for (auto& r : routines)
        if (Routine* routine = r.get(); routine && routine->info && routine->info->id == id) return routine;
    return nullptr;
}

void RoutinesManager::SwitchRoutines(Routine&, Routine&) {}

void RoutinesManager::CreateLevelRoutines() {
    Game* g = game.get();
    if (!g || !g->levelInfo) return;
    for (auto& info : g->levelInfo->routines) {
        Routine* routine = CreateRoutine(info.get());
        if (routine && info.get() == g->levelInfo->mainRoutine) {
            // Set only after CreateRoutine has returned, so OnRoutineAdd listeners still see
            // isMain as false.
            routine->isMain = true;
            mainRoutine = routine;
        }
    }
}

bool RoutinesManager::AllCreated() const {
    if (routines.empty()) return false;
    for (const auto& r : routines)
        if (const Routine* routine = r.get(); routine && !routine->isCreated()) return false;
    return true;
}
