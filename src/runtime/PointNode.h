#pragma once
// PointNode: a Point node; it does nothing to runners, which go on along link 0.
#include "runtime/Node.h"

class PointNode : public Node {};
