#pragma once
// TextFormat: fills the numbered placeholders of a localized text ("{0} of {1}") the way
// composite formatting does, without ever throwing: the texts come from translators, so a
// placeholder with no argument, a stray brace or a format suffix is left in the text as written.
// "{{" and "}}" give single braces.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Invariant.h"

class TextFormat {
public:
    static std::string Apply(std::string_view pattern, const std::vector<std::string>& args);

    template <typename... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        return Apply(pattern, std::vector<std::string>{ToText(args)...});
    }

    // Argument texts: numbers in the invariant form, texts as they are.
    static std::string ToText(std::string_view s) { return std::string(s); }
    static std::string ToText(const std::string& s) { return s; }
    static std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
    static std::string ToText(float v) { return engine::Invariant::FormatFloat(v); }
    static std::string ToText(double v) { return engine::Invariant::FormatGeneral(v, 15); }
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
    static std::string ToText(T v) {
        return engine::Invariant::FormatInt(static_cast<long long>(v));
    }
    // Anything else that knows its own text (a LocalizedString, for one).
    template <typename T, typename = decltype(std::declval<const T&>().ToString())>
    static std::string ToText(const T& v) {
        return std::string(v.ToString());
    }

    // Indices of the well-formed placeholders in a text, sorted and without repeats.
    static std::vector<int> Placeholders(std::string_view pattern);
};
