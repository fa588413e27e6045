/*
 * Sends one of the player's levels to the service or deletes it there, and changes the level's
 * record only in the success callback. A call with nothing to publish or withdraw is refused at
 * once, through onError inside the call.
 */
#include "sharing/SharedLevelsPublisher.h"

#include "engine/platform/DeviceId.h"
#include "sharing/SharedLevels.h"

void SharedLevelsPublisher::Publish(const std::shared_ptr<LevelProfile>& level, Done onDone, Failed onError) {
    if (!level || !level->info() || !level->info()->mainRoutine) {
        if (onError) onError("the level has nothing to publish");
        return;
    }
    std::string id = level->sharedId();
    // Device id and local id are joined, so device "D" and level "7" give "D-7"; a level that
    // already has a service id is sent under that one again.
    if (id.empty()) id = engine::platform::DeviceUniqueIdentifier() + "-" + level->id();
    std::weak_ptr<LevelProfile> weak = level;
    SharedLevels::ShareLevel(
        id, level->info()->GetJSON(true),
        [weak, id, onDone](const LevelSharingResult&) {
            if (auto l = weak.lock()) {
                l->SetSharedId(id);
                l->SetSharedStatus(SharedLevelStatus::Shared);
            }
            if (onDone) onDone();
        },
        [onError](const LevelSharingResult& result) {
            if (onError) onError(result.message);
        });
}

void SharedLevelsPublisher::Withdraw(const std::shared_ptr<LevelProfile>& level, Done onDone, Failed onError) {
    if (!level || level->sharedId().empty()) {
        if (onError) onError("the level is not published");
        return;
    }
    std::weak_ptr<LevelProfile> weak = level;
    SharedLevels::DeleteLevel(
        level->sharedId(),
        [weak, onDone](const LevelSharingResult&) {
            if (auto l = weak.lock()) {
                l->SetSharedStatus(SharedLevelStatus::NotShared);
                // With the id cleared, another Withdraw is refused above and the next Publish
                // builds the id anew.
                l->SetSharedId("");
            }
            if (onDone) onDone();
        },
        [onError](const LevelSharingResult& result) {
            if (onError) onError(result.message);
        });
}
