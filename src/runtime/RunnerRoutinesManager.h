#pragma once
// RunnerRoutinesManager: the endless runner's chain. It starts from a copy of the runner
// level's main routine and keeps two generations of randomly chosen, randomly mirrored
// routines ahead of the hero, joined at UnionEnd nodes; routines left far behind are removed,
// and their copied records go a chain switch later (once nothing of the routine is left), so
// the heap stays flat however long the run. Recently picked routines are avoided so the chain
// does not repeat itself quickly.
#include <memory>
#include <vector>

#include "engine/Connection.h"
#include "runtime/RoutinesManager.h"

class RunnerRoutinesManager : public RoutinesManager {
public:
    int lastRoutineId = 0;
    std::vector<RoutineInfo*> nextRoutineInfos;  // the pool: every routine but the main one
    std::vector<int> usedRoutineIds;              // positions in the pool picked recently, oldest first

    void Init() override;
    void Reset() override;
    void SwitchRoutines(Routine& prevRoutine, Routine& nextRoutine) override;
    void RemoveRoutine(Routine* routine) override;

    void CreateMainRoutine();
    std::vector<Routine*> CreateNextRoutines(Routine& routine);
    // The next pool position to use (updates usedRoutineIds); -1 with an empty pool.
    int PickRoutineIndex();
    // Copied records held now (live and retired), for tests and statistics.
    size_t recordCount() const { return copies_.size() + retired_.size(); }

private:
    RoutineInfo* Keep(std::unique_ptr<RoutineInfo> info);

    std::vector<std::unique_ptr<RoutineInfo>> copies_;  // the live copies' records
    // Records of removed routines, kept until the next switch: the routine's objects and
    // characters are destroyed at the end of a frame and may read them until then.
    std::vector<std::unique_ptr<RoutineInfo>> retired_;
    engine::ScopedConnection mainCreated_;
};
