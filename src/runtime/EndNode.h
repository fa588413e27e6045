#pragma once
// EndNode: the end of a routine. An arrival completes the routine (a Subroutine node that
// called it takes the runner back) and flashes; it leads nowhere.
#include "engine/Ref.h"
#include "runtime/Node.h"

class EndNode : public Node {
public:
    engine::Ref<NodeFlash> flash;
    void DoAction(Enemy& runner) override;
    Node* GetNextNode() override { return nullptr; }
    void LoadFields(const engine::TemplateFields& fields) override;
};
