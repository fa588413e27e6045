#pragma once
// KeyedText: a text a window fills from a string key and its arguments, traced as
// {"event":"text","window":...,"key":...,"args":[...]} so scripted runs can check what the
// player reads without reading pixels. Unit words come through the current language's
// plural rule (Units).
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

class KeyedText {
public:
    // The localized text of `key` with its arguments filled in; traces it for `window`.
    static std::string Format(std::string_view window, std::string_view key, const std::vector<std::string>& args = {});
    // Puts that text on `text` (nothing without one) and gives it back.
    static std::string Set(engine::Text* text, std::string_view window, std::string_view key,
                           const std::vector<std::string>& args = {});
    // The unit word for n from the localized prefix + "_One" / "_Two" / "_Five".
    static std::string Units(long long n, std::string_view prefix);
};
