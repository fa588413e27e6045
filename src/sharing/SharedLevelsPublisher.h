#pragma once
// SharedLevelsPublisher: what the editor list's "Publish" and "Withdraw" actions do with one of
// the player's levels. Publishing sends the level's text (without its local id) under the
// level's service id (made from this device's id and the local id the first time) and marks
// it Shared; withdrawing deletes it on the service and marks it not shared. The level's record
// changes only after the service said yes, so a failure leaves it as it was.
#include <functional>
#include <memory>
#include <string>

#include "profile/LevelProfile.h"

class SharedLevelsPublisher {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string& message)>;

    static void Publish(const std::shared_ptr<LevelProfile>& level, Done onDone, Failed onError);
    static void Withdraw(const std::shared_ptr<LevelProfile>& level, Done onDone, Failed onError);
};
