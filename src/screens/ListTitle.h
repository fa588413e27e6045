#pragma once
// ListTitle: the heading of the list screens: "Episode N" for the page in view and, below it, the
// localized title of that episode of the campaign the list follows (the preset catalogue for the
// preset and tuning lists, the strong one for the strong list), empty for any other page or list.
#include "engine/ui/Text.h"

class LevelsListProfile;

class ListTitle {
public:
    static void Show(engine::Text* number, engine::Text* title, const LevelsListProfile* list, int page);
};
