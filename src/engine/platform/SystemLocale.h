#pragma once
// SystemLocale: the languages the device's user prefers, as the operating system reports them.
// This is the only place that asks the platform (SDL's preferred locales); the game decides what
// to do with the answer.
#include <string>
#include <vector>

namespace engine {

class SystemLocale {
public:
    // Lower-case language codes ("en", "ru", "pt"), most preferred first, without country parts.
    // Empty when the platform cannot tell; the reason is logged.
    static std::vector<std::string> PreferredLanguages();
    // The most preferred language code, or "" when the platform cannot tell.
    static std::string Language();
};

}  // namespace engine
