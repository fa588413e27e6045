#pragma once
// ObjectNode: a Object node; it does nothing to runners, which go on along link 0.
#include "runtime/Node.h"

class ObjectNode : public Node {};
