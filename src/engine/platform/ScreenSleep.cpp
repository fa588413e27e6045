#include "engine/platform/ScreenSleep.h"

#include <SDL.h>

namespace engine::platform {

int ScreenSleep::timeout() {
    // Without video (headless runs) there is no screen to keep awake.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return kSystemSetting;
    return SDL_IsScreenSaverEnabled() ? kSystemSetting : kNeverSleep;
}

void ScreenSleep::SetTimeout(int timeout) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (timeout == kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine::platform
