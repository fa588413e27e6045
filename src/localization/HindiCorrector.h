#pragma once
// HindiCorrector: the hook through which Hindi texts pass when the string table is loaded.
// Our text renderer shapes Devanagari itself (conjuncts, half forms, vowel-sign placement and
// the reordering of the short-i sign), so no glyph rewriting is needed and the text is kept as
// written. Should a renderer without shaping ever be used, its glyph substitutions belong here.
#include <string>
#include <string_view>

class HindiCorrector {
public:
    static std::string Correct(std::string_view text) { return std::string(text); }
};
