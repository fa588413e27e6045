#pragma once
// DeviceUniqueIdentifier: an id that stays the same for this installation of the game, as a
// phone's platform gives one. On desktop it is made once (32 random hex digits) and kept in the
// preferences store under "DeviceId", so each data folder is its own device.
#include <string>

namespace engine::platform {

std::string DeviceUniqueIdentifier();

}  // namespace engine::platform
