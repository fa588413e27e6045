#pragma once
// A tasks file that reaches up into a screen: the include check must refuse it.
#include "screens/EpisodesList.h"
