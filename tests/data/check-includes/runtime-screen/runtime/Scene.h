#pragma once
// A level scene that reaches up into a screen's window: the include check must refuse it.
#include "engine/Log.h"
#include "screens/BoosterWindow.h"
