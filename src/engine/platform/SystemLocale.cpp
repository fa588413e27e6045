/*
 * Copies SDL's preferred locale list into lower-case language codes, keeping SDL's order and
 * dropping entries that name no language; the single-language query takes the front of that list.
 */
#include "engine/platform/SystemLocale.h"

#include <cctype>

#include <SDL.h>

#include "engine/Log.h"

namespace engine {

std::vector<std::string> SystemLocale::PreferredLanguages() {
    std::vector<std::string> result;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) {
        Log::Info("SystemLocale", "no preferred locale: {}", SDL_GetError());
        return result;
    }
    // SDL ends the array with an entry whose language is null, so the loop stops there and needs
    // no count.
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string code;
        for (const char* c = l->language; *c; ++c) code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        // "C" and "POSIX" locales name no language.
        if (code.empty() || code == "c" || code == "posix") continue;
        result.push_back(std::move(code));
    }
    SDL_free(locales);
    return result;
}

std::string SystemLocale::Language() {
    auto all = PreferredLanguages();
    return all.empty() ? std::string() : all.front();
}

}  // namespace engine
