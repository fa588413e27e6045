#pragma once
// FontLibrary: open TrueType fonts by resource path and pixel size, and the choice of font and
// HarfBuzz script for a text. Text with Devanagari letters that the asked font cannot show
// falls back to Noto Sans Devanagari (bold when the asked font's name says Bold), so Hindi
// renders with correct conjuncts and vowel signs while Latin and Cyrillic stay in DejaVu.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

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

    // The font to draw `text` with (fallback applied), set up for its script; nullptr when no
    // font can be opened (logged once per path).
    TTF_Font* FontFor(std::string_view font, int pixelSize, std::string_view text);
    // The font itself, no fallback.
    TTF_Font* Get(std::string_view font, int pixelSize);

    bool ok() const { return ttfReady_; }

private:
    bool ttfReady_ = false;
    std::unordered_map<std::string, TTF_Font*> fonts_;   // "path@size"
    std::unordered_map<std::string, bool> missing_;
};

}  // namespace engine::platform
