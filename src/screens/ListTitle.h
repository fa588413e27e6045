#pragma once
// ListTitle: the heading of the list screens: "Episode N" for the page in view and, below it, the
// localized title of that episode of the campaign the list follows (the preset catalogue for the
// preset and tuning lists, the strong one for the strong list), empty for any other page or list.
// A developer's list that holds no level shows its own name and an empty message instead.
// The heading is written in the menu text colour of the skin behind it, which each skin chooses
// to stand out from its backdrops (dark on the light skin).
#include <string>

#include "engine/ui/Text.h"

class LevelsListProfile;

class ListTitle {
public:
    static void Show(engine::Text* number, engine::Text* title, const LevelsListProfile* list, int page);
    // Colours both texts for the page's skin (an unknown id: skin "1").
    static void Colour(engine::Text* number, engine::Text* title, const std::string& skinId);
};
