#pragma once
// ManualConditionNode: a condition the player turns with a tap.
#include "runtime/ConditionNode.h"

class ManualConditionNode : public ConditionNode {
public:
    bool OnTap() override;
};
