#pragma once
// PresetLevelsProfile: a campaign list over an episode catalogue. It holds one record per
// catalogue level in play order, saves the whole list at every change, loads level content
// from the resources, and locks each level until the one before it (across episode borders)
// is completed or skipped. Episodes under construction never open.
#include <string>
#include <vector>

#include "level/LevelsListInfo.h"
#include "profile/LevelsListProfile.h"

class PresetLevelsProfile : public LevelsListProfile {
public:
    // Builds the records, loads the stored progress and recomputes the page index.
    PresetLevelsProfile(std::string prefix, LevelsListInfo info);

    const LevelsListInfo& info() const { return info_; }

    LevelPtr LoadLevelInfo(const std::string& id) override;
    void LoadLevels() override;
    void SaveLevels() override;
    bool IsLevelLocked(const std::string& id) const override;
    bool IsEpisodeLocked(const std::string& episodeId) const override;
    std::string GetSkinIdByLevelId(const std::string& id) const override;
    void Reset() override;
    void CompleteAll() override;
    // A skin is locked while the first episode using it is under construction or locked.
    virtual bool IsSkinLocked(const std::string& skinId) const;

    // Id of the first level of the first episode with that skin; empty when none uses it.
    std::string GetFirstLevelIdBySkinId(const std::string& skinId) const;

protected:
    // The rule of this list alone (without another list's gate).
    bool IsOwnEpisodeLocked(const std::string& episodeId) const;

private:
    void RecomputePageIndex();
    const EpisodeInfo* FirstEpisodeWithSkin(const std::string& skinId) const;

    LevelsListInfo info_;
    std::vector<int> episodeOfLevel_;  // episode index of levels_[i]
};
