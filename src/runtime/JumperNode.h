#pragma once
// JumperNode: a Jumper node; it does nothing to runners, which go on along link 0.
#include "runtime/Node.h"

class JumperNode : public Node {};
