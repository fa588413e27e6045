#pragma once
// UnionEndNode: where a runner routine joins the next one. When united it leads to the begin
// node of the routine named by its value and moves arriving runners there; a runner reaching a
// UnionEnd that is not united stops and is removed.
#include "runtime/Node.h"

class UnionEndNode : public Node {
public:
    Node* GetNextNode() override;
    void DoAction(Enemy& runner) override;
    // The routine this node leads to, or nullptr.
    Routine* NextRoutine() const;
};
