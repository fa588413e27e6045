/*
 * Returns the id held in the preferences store, first making and storing a random one when no
 * well-formed id is there.
 */
#include "engine/platform/DeviceId.h"

#include <random>

#include "engine/Preferences.h"

namespace engine::platform {

namespace {
constexpr const char* kKey = "DeviceId";

bool LooksLikeId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

std::string DeviceUniqueIdentifier() {
    Preferences& store = Preferences::Current();
    std::string id = store.GetString(kKey);
    // A missing or altered value, such as one of 31 characters or with upper-case digits, fails
    // this check and is replaced below.
    if (LooksLikeId(id)) return id;
    // Not the game's seeded random: two installations must never share an id.
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    id.clear();
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(device)];
    store.SetString(kKey, id);
    return id;
}

}  // namespace engine::platform
