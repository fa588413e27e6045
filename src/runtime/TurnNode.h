#pragma once
// TurnNode: a Turn node; it does nothing to runners, which go on along link 0.
#include "runtime/Node.h"

class TurnNode : public Node {};
