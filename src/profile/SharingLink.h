#pragma once
// SharingLink: what the profile needs from the shared-levels service, so the profile does not
// depend on the sharing client. The client installs one with Profile::SetSharingLink before
// Profile::Init; without one the shared lists are absent and the editor list never asks the
// service for the status of its published levels.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Connection.h"
#include "profile/SharedLevelStatus.h"

class LevelsListProfile;

class SharingLink {
public:
    // The service's view of one published level.
    struct LevelStatus {
        std::string id;
        SharedLevelStatus status = SharedLevelStatus::NotShared;
        float rating = 0.0f;
        std::string player;
    };
    using StatusCallback = std::function<void(const std::vector<LevelStatus>&)>;

    virtual ~SharingLink() = default;

    // One of the two shared lists ("Shared" with status Shared, "Common" with Approved).
    virtual std::shared_ptr<LevelsListProfile> CreateList(const std::string& prefix, SharedLevelStatus status) = 0;

    // Whether the service client is ready; until then, OnInit calls back once it is.
    virtual bool isInited() const = 0;
    virtual engine::Connection OnInit(std::function<void()> handler) = 0;

    // Asks for the status of the given service ids; `onSuccess` runs later on the main thread.
    // Errors are dropped: the levels keep the status they have.
    virtual void GetStatus(const std::vector<std::string>& ids, StatusCallback onSuccess) = 0;
};
