#pragma once
// SharedLevelsLink: the profile's view of the shared-levels client: it makes the two shared
// lists and forwards the editor list's status questions. Installed with Profile::SetSharingLink
// before the profile is built, so the profile needs nothing of this folder.
#include "profile/SharingLink.h"

class SharedLevelsLink : public SharingLink {
public:
    std::shared_ptr<LevelsListProfile> CreateList(const std::string& prefix, SharedLevelStatus status) override;
    bool isInited() const override;
    engine::Connection OnInit(std::function<void()> handler) override;
    void GetStatus(const std::vector<std::string>& ids, StatusCallback onSuccess) override;
};
