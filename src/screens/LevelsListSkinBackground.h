#pragma once
// LevelsListSkinBackground: a layered backdrop of the level screens. It follows the levels
// screen's pager while there is one and stands still elsewhere (the episode levels screen).
#include "screens/PagerBackground.h"

class LevelsListSkinBackground : public PagerBackground {
protected:
    const Pager* pager() const override;
};
