#pragma once
// RoutinesManager: owns the live routines of one game and announces their creation and
// removal. Subclasses decide which routines exist (every routine of a level, or the runner's
// endless chain).
#include <map>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

class Game;
class Node;
class Routine;
class RoutineInfo;

class RoutinesManager : public engine::Component {
public:
    engine::CallbackList<Routine&> OnRoutineAdd;
    engine::CallbackList<Routine&> OnRoutineCreate;
    engine::CallbackList<Routine&> OnRoutineRemove;
    engine::CallbackList<Routine&, Node&> OnNodeAdd;
    engine::CallbackList<Routine&, Node&> OnNodeRemove;

    engine::Ref<Game> game;
    std::vector<engine::Ref<Routine>> routines;
    engine::Ref<Routine> mainRoutine;

    virtual void Init() {}
    virtual void Reset();
    virtual Routine* CreateRoutine(RoutineInfo* routineInfo);
    virtual void RemoveRoutine(Routine* routine);
    virtual Routine* GetRoutineById(int id) const;
    // Every routine of the game's level, in its order; the level's main routine becomes
    // `mainRoutine`.
    void CreateLevelRoutines();
    // Whether there are routines and every one of them has finished building.
    bool AllCreated() const;
    // A hero passed from prevRoutine into nextRoutine through a UnionEnd node.
    virtual void SwitchRoutines(Routine& prevRoutine, Routine& nextRoutine);

private:
    std::map<const Routine*, std::vector<engine::Connection>> connections_;
};
