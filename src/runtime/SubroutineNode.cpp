/*
 * Resolves the called routine once at Start, then sends arriving runners to its begin node and
 * brings them back when that routine reports completion. The routine must already be in the
 * manager's list when Start runs, since the lookup is not repeated.
 */
#include "runtime/SubroutineNode.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "level/NodeInfo.h"
#include "runtime/Enemy.h"
#include "runtime/NodeFlash.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "runtime/ValueParsing.h"

TIBERON_COMPONENT(SubroutineNode);

void SubroutineNode::LoadFields(const engine::TemplateFields& fields) {
    Node::LoadFields(fields);
    flash = fields.Get<NodeFlash>("flash");
}

void SubroutineNode::Start() {
    Node::Start();
    Routine* own = routine.get();
    RoutinesManager* manager = own ? own->routinesManager.get() : nullptr;
    // A value such as "3x" does not parse and is handled like an unknown id.
    const auto id = info() ? ValueParsing::ParseInt(info()->value) : std::nullopt;
    Routine* called = manager && id ? manager->GetRoutineById(*id) : nullptr;
    subroutine = called;
    if (!called) {
        engine::Log::Warn("SubroutineNode", "node {}: no routine \"{}\" to call; runners pass on", info() ? info()->id : 0,
                          info() ? info()->value : std::string());
        return;
    }
    // Subscribed only when a routine was found; the scoped connection ends with this node.
    completion_ = called->OnComplete.Add([this](Routine& r, Enemy& e) { OnSubroutineComplete(r, e); });
}

void SubroutineNode::DoAction(Enemy& runner) {
    Routine* called = subroutine.get();
    if (called && called->beginNode) runner.MoveToNode(called->beginNode.get());
    FlashOf(flash);
}

void SubroutineNode::OnSubroutineComplete(Routine&, Enemy& runner) { runner.MoveToNode(this); }
