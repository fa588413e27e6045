#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine::platform {

bool UrlOpener::Open(const std::string& url) {
    if (url.empty()) return false;
    if (Trace::enabled()) Trace::Emit("url", {{"url", url}});
    if (!browserEnabled_) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warn("Url", "could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::platform
