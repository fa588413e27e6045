#pragma once
// StrongLevelsProfile: the hard campaign. Its episodes follow the preset rules and, on top,
// stay locked until preset episode "2" is open.
#include <memory>

#include "profile/PresetLevelsProfile.h"

class StrongLevelsProfile : public PresetLevelsProfile {
public:
    static constexpr const char* kGateEpisodeId = "2";

    // `preset` is the list whose episode "2" opens this one; while it is gone nothing opens.
    StrongLevelsProfile(std::string prefix, LevelsListInfo info, std::weak_ptr<const PresetLevelsProfile> preset);

    bool IsEpisodeLocked(const std::string& episodeId) const override;

private:
    std::weak_ptr<const PresetLevelsProfile> preset_;
};
