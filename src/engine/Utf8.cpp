#include "engine/Utf8.h"

#include <utf8.h>

#include <algorithm>

namespace engine::Utf8 {

CodePoint At(std::string_view text, std::size_t at) {
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    // find_invalid applies utfcpp's full check (length, continuation bytes, overlong forms,
    // surrogates, range) to the first sequence, so a sequence it passes can be decoded unchecked.
    const char* next = begin;
    if (utf8::find_invalid(begin, begin + std::min<std::ptrdiff_t>(4, end - begin)) != begin) {
        const char32_t value = utf8::unchecked::next(next);
        return {value, std::string_view(begin, static_cast<std::size_t>(next - begin)), true};
    }
    return {kReplacement, std::string_view(begin, 1), false};
}

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    ForEach(text, [&](const CodePoint&) { ++n; });
    return n;
}

std::size_t CountWellFormed(std::string_view text) {
    std::size_t n = 0;
    ForEach(text, [&](const CodePoint& cp) { n += cp.wellFormed ? 1 : 0; });
    return n;
}

bool IsWellFormed(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

}  // namespace engine::Utf8
