#pragma once
// SubroutineNode: calls another routine. An arriving runner hides and reappears at that
// routine's begin node; when a runner completes the called routine it comes back here and
// goes on along link 0. With no such routine (or one without a begin node) the node lets
// runners pass like a plain node.
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "runtime/Node.h"

class SubroutineNode : public Node {
public:
    engine::Ref<NodeFlash> flash;
    engine::Ref<Routine> subroutine;

    void DoAction(Enemy& runner) override;
    void OnSubroutineComplete(Routine& routine, Enemy& runner);
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;

private:
    engine::ScopedConnection completion_;
};
