/*
 * Finds the following routine by the id in the node's value, looking it up on each call because
 * followers are created and removed during play. An arriving runner completes its own routine,
 * then moves on if there is a follower.
 */
#include "runtime/UnionEndNode.h"

#include "engine/ComponentRegistry.h"
#include "level/NodeInfo.h"
#include "runtime/Enemy.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "runtime/ValueParsing.h"

TIBERON_COMPONENT(UnionEndNode);

Routine* UnionEndNode::NextRoutine() const {
    if (!info() || !info()->united) return nullptr;
    Routine* own = routine.get();
    RoutinesManager* manager = own ? own->routinesManager.get() : nullptr;
    auto id = ValueParsing::ParseInt(info()->value);
    return manager && id ? manager->GetRoutineById(*id) : nullptr;
}

Node* UnionEndNode::GetNextNode() {
    Routine* next = NextRoutine();
    return next ? next->beginNode.get() : nullptr;
}

void UnionEndNode::DoAction(Enemy& runner) {
    Routine* own = routine.get();
    if (own) own->FireComplete(runner);
    Routine* next = NextRoutine();
    if (!next || !next->beginNode) return;
    runner.SwitchToNode(next->beginNode.get());
    // Only the hero advances the chain, and only after moving, so old routines are removed once it
    // has left.
    if (runner.isHero() && own)
        if (RoutinesManager* manager = own->routinesManager.get()) manager->SwitchRoutines(*own, *next);
}
