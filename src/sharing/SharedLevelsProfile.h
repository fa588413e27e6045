#pragma once
// SharedLevelsProfile: a level list filled from the shared-levels service, one page at a time
// ("Shared": levels waiting for review, "Common": approved ones). Its levels are only the last
// page fetched in this run; the levels the player completed, with their progress, are kept
// across fetches and runs under prefix + ".Levels", and the page and counts under ".Info".
#include <functional>
#include <string>
#include <vector>

#include "profile/LevelsListProfile.h"
#include "profile/SharedLevelStatus.h"
#include "sharing/SharedLevelsSorting.h"

class SharedLevelsProfile : public LevelsListProfile {
public:
    SharedLevelsProfile(std::string prefix, SharedLevelStatus status);
    ~SharedLevelsProfile() override;

    // Fetches one page. A failure leaves the list and its records as they were.
    void LoadSharedLevels(SharedLevelsSorting sorting, int page, std::function<void()> onSuccess,
                          std::function<void(const std::string&)> onError);

    LevelPtr GetCompletedLevelById(const std::string& id) const;
    const std::vector<LevelPtr>& completedLevels() const { return completedLevels_; }

    SharedLevelStatus levelsStatus() const { return levelsStatus_; }
    SharedLevelsSorting levelsSorting() const { return levelsSorting_; }
    bool isLoaded() const { return isLoaded_; }
    int levelsPage() const { return levelsPage_; }
    void SetLevelsPage(int page);
    int levelsCount() const { return levelsCount_; }
    void SetLevelsCount(int count);
    int viewedLevelsCount() const { return viewedLevelsCount_; }
    void SetViewedLevelsCount(int count);

    LevelPtr LoadLevelInfo(const std::string& id) override;
    void LoadLevels() override;
    void SaveLevels() override;
    void LoadInfo() override;
    void SaveInfo() override;

protected:
    void OnLevelChanged(LevelProfile& level) override;

private:
    struct Fetched;
    void Install(const Fetched& page);

    std::vector<LevelPtr> completedLevels_;
    SharedLevelStatus levelsStatus_;
    SharedLevelsSorting levelsSorting_ = SharedLevelsSorting::ByDate;
    bool isLoaded_ = false;
    int levelsPage_ = 0;
    int levelsCount_ = 0;
    int viewedLevelsCount_ = 0;
    bool ignoreSaving_ = false;
    // Answers that come back after the list is gone find this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
