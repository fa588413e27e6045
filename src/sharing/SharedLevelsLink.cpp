/*
 * Passes the profile's questions on to the static shared-levels client, builds its shared lists on
 * request and reshapes the status answer into the profile's own type.
 */
#include "sharing/SharedLevelsLink.h"

#include "sharing/SharedLevels.h"
#include "sharing/SharedLevelsProfile.h"

std::shared_ptr<LevelsListProfile> SharedLevelsLink::CreateList(const std::string& prefix, SharedLevelStatus status) {
    return std::make_shared<SharedLevelsProfile>(prefix, status);
}

bool SharedLevelsLink::isInited() const { return SharedLevels::isInited(); }

engine::Connection SharedLevelsLink::OnInit(std::function<void()> handler) {
    return SharedLevels::OnInit().Add(std::move(handler));
}

void SharedLevelsLink::GetStatus(const std::vector<std::string>& ids, StatusCallback onSuccess) {
    // No error callback is passed, so a failed query gives the caller no notice: code waiting for
    // onSuccess must cope with it not running.
    SharedLevels::GetStatus(
        ids,
        [onSuccess](const LevelSharingResult& result) {
            std::vector<LevelStatus> statuses;
            for (const auto& level : result.levels)
                statuses.push_back(LevelStatus{level.id, level.status, level.rating, level.player});
            if (onSuccess) onSuccess(statuses);
        },
        nullptr);
}
