#pragma once
// FontLibrary: open TrueType fonts by resource path and pixel size, and the choice of font and
// HarfBuzz script for a text. Text with Devanagari letters that the asked font cannot show
// starts from Noto Sans Devanagari (bold when the asked font's name says Bold), so Hindi
// renders with correct conjuncts and vowel signs while Latin and Cyrillic stay in DejaVu; the
// shipped fonts also stand in for single characters a text's font lacks (see FontRuns).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::platform {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The HarfBuzz script tag that shapes `text`: "Deva" for Devanagari, "Cyrl" for Cyrillic,
    // else "Latn". The first letter of a known script decides.
    static const char* ScriptOf(std::string_view text);
    static bool HasDevanagari(std::string_view text);

    // The font itself, no fallback.
    TTF_Font* Get(std::string_view font, int pixelSize);
    // The font a text starts from: `font`, or the Devanagari font when the text has Devanagari
    // letters that `font` lacks; nullptr when neither opens (logged once per path). Not set up
    // for a script.
    TTF_Font* BaseFont(std::string_view font, int pixelSize, std::string_view text);
    // The shipped fonts that stand in for characters a text's font lacks, in the order to try
    // them (the bold ones first when `font` is bold); those that cannot be opened are left out.
    std::vector<TTF_Font*> Fallbacks(std::string_view font, int pixelSize);
    // Sets `f` up to shape left to right in the HarfBuzz `script`.
    static void SetUp(TTF_Font* f, const char* script);

    bool ok() const { return ttfReady_; }

private:
    bool ttfReady_ = false;
    std::unordered_map<std::string, TTF_Font*> fonts_;   // "path@size"
    std::unordered_map<std::string, bool> missing_;
};

}  // namespace engine::platform
