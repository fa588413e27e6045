#pragma once
// EpisodeBackground: a layered backdrop of the episodes screen, one per episode of a campaign
// list (or a single one in the current skin), following the screen's pager.
#include "engine/Ref.h"
#include "screens/PagerBackground.h"

class EpisodesList;

class EpisodeBackground : public PagerBackground {
public:
    engine::Ref<EpisodesList> episodesList;

protected:
    const Pager* pager() const override;
};
