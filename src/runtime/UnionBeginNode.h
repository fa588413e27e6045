#pragma once
// UnionBeginNode: a UnionBegin node; it does nothing to runners, which go on along link 0.
#include "runtime/Node.h"

class UnionBeginNode : public Node {};
