/*
 * Hands its base class the live LevelsList's pager, or null when there is none.
 */
#include "screens/LevelsListSkinBackground.h"

#include "engine/ComponentRegistry.h"
#include "screens/LevelsList.h"

TIBERON_COMPONENT(LevelsListSkinBackground);

const Pager* LevelsListSkinBackground::pager() const {
    const LevelsList* list = LevelsList::instance();
    return list ? &list->pager : nullptr;
}
