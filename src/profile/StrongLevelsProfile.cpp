/*
 * Puts a second lock on top of the inherited one: an episode opens only when this list's own rules
 * and the linked preset's gate episode both allow it.
 */
#include "profile/StrongLevelsProfile.h"

StrongLevelsProfile::StrongLevelsProfile(std::string prefix, LevelsListInfo info,
                                         std::weak_ptr<const PresetLevelsProfile> preset)
    : PresetLevelsProfile(std::move(prefix), std::move(info)), preset_(std::move(preset)) {}

bool StrongLevelsProfile::IsEpisodeLocked(const std::string& episodeId) const {
    if (IsOwnEpisodeLocked(episodeId)) return true;
    auto preset = preset_.lock();
    return !preset || preset->IsEpisodeLocked(kGateEpisodeId);
}
