#pragma once
// BeginNode: where runners start a routine; an arrival flashes it.
#include "engine/Ref.h"
#include "runtime/Node.h"

class BeginNode : public Node {
public:
    engine::Ref<NodeFlash> flash;
    void DoAction(Enemy& runner) override;
    void LoadFields(const engine::TemplateFields& fields) override;
};
