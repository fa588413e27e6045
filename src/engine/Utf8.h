#pragma once
// Utf8: reads UTF-8 text one code point at a time, the same way for the text input, the font
// library and text measuring (built on utfcpp). A byte that does not start a well-formed
// sequence (a stray continuation byte, a cut-off sequence, an overlong form, a surrogate
// U+D800..U+DFFF, a value past U+10FFFF) is one malformed unit of that single byte: shown as
// U+FFFD, dropped by the text input.
#include <cstddef>
#include <string_view>

namespace engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct CodePoint {
    char32_t value = kReplacement;  // kReplacement for a malformed unit
    std::string_view bytes;         // the unit's bytes in the text
    bool wellFormed = false;
};

// The unit that starts at byte `at` (which must be inside `text`).
CodePoint At(std::string_view text, std::size_t at);

// Calls f(const CodePoint&) for every unit of `text`, in order.
template <typename F>
void ForEach(std::string_view text, F&& f) {
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint cp = At(text, i);
        i += cp.bytes.size();
        f(cp);
    }
}

// Units in `text`: code points, a malformed byte counting as one (what a font draws).
std::size_t Length(std::string_view text);
// Well-formed code points only (what the text input keeps).
std::size_t CountWellFormed(std::string_view text);
// Whether every byte belongs to a well-formed code point.
bool IsWellFormed(std::string_view text);

}  // namespace engine::Utf8
