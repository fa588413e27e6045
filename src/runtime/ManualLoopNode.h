#pragma once
// ManualLoopNode: a loop the player switches with a tap.
#include "runtime/LoopNode.h"

class ManualLoopNode : public LoopNode {
public:
    bool OnTap() override;
};
