#pragma once
// ManualInputNode: an input the player opens and closes with a tap.
#include "runtime/InputNode.h"

class ManualInputNode : public InputNode {
public:
    bool OnTap() override;
};
