/*
 * Gives the base class the linked episodes list's own pager, or null without a list.
 */
#include "screens/EpisodeBackground.h"

#include "engine/ComponentRegistry.h"
#include "screens/EpisodesList.h"

TIBERON_COMPONENT(EpisodeBackground);

const Pager* EpisodeBackground::pager() const {
    const EpisodesList* list = episodesList.get();
    return list ? &list->pager : nullptr;
}
