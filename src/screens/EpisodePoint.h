#pragma once
// EpisodePoint: a page point of the episodes screen (one per episode card).
#include "screens/PagePoint.h"

class EpisodePoint : public PagePoint {};
