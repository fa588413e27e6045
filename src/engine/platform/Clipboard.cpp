#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine::platform {

namespace {
// The text of the last copy, for when the system keeps none.
std::string& OwnCopy() {
    static std::string text;
    return text;
}

bool SystemHasClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

bool Clipboard::SetText(const std::string& text) {
    OwnCopy() = text;
    return SystemHasClipboard() && SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Clipboard::GetText() {
    if (SystemHasClipboard() && SDL_HasClipboardText()) {
        if (char* text = SDL_GetClipboardText()) {
            std::string out(text);
            SDL_free(text);
            if (!out.empty()) return out;
        }
    }
    return OwnCopy();
}

}  // namespace engine::platform
