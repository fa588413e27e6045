/*
 * Copies SDL's preference path into a filesystem path, then frees the string, which SDL leaves to
 * its caller.
 */
#include "engine/platform/UserDataFolder.h"

#include <SDL.h>

namespace engine::platform {

std::filesystem::path UserDataFolder(const std::string& organisation, const std::string& application) {
    char* pref = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!pref) return {};
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

}  // namespace engine::platform
