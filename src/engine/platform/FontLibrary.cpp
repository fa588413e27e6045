/*
 * Opens fonts on demand, keeps one handle per path and pixel size, and picks the font and shaping
 * script for a text. BaseFont and Fallbacks both load through Get, so they share its cache and its
 * record of failed paths. The handles belong to the library and are closed when it is destroyed,
 * so callers must neither close them nor keep them longer.
 */
#include "engine/platform/FontLibrary.h"

#include <SDL_ttf.h>

#include <iterator>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Utf8.h"

namespace engine::platform {
namespace {

bool IsDevanagari(char32_t cp) { return (cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF); }
bool IsCyrillic(char32_t cp) { return cp >= 0x0400 && cp <= 0x052F; }
bool IsLatinLetter(char32_t cp) {
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xC0 && cp <= 0x24F);
}
// Case-sensitive match on the path: "Fonts/DejaVuSans-Bold" is bold, "Fonts/dejavu-bold" is not.
bool IsBold(std::string_view font) { return font.find("Bold") != std::string_view::npos; }

}  // namespace

FontLibrary::FontLibrary() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error("Render", "cannot start the font library: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Null entries are remembered failures. The rest must be closed before TTF_Quit shuts SDL_ttf
    // down.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

const char* FontLibrary::ScriptOf(std::string_view text) {
    // Digits, spaces and punctuation match no test and are passed over: "12 Привет" skips three
    // characters, then returns "Cyrl" at U+041F.
    for (size_t i = 0; i < text.size();) {
        const Utf8::CodePoint unit = Utf8::At(text, i);
        i += unit.bytes.size();
        const char32_t cp = unit.value;
        if (IsDevanagari(cp)) return "Deva";
        if (IsCyrillic(cp)) return "Cyrl";
        if (IsLatinLetter(cp)) return "Latn";
    }
    return "Latn";
}

bool FontLibrary::HasDevanagari(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const Utf8::CodePoint unit = Utf8::At(text, i);
        if (IsDevanagari(unit.value)) return true;
        i += unit.bytes.size();
    }
    return false;
}

TTF_Font* FontLibrary::Get(std::string_view font, int pixelSize) {
    if (!ttfReady_) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    std::string key = std::string(font) + "@" + std::to_string(pixelSize);
    auto it = fonts_.find(key);
    // May be a null stored by an earlier failure, which is then not tried again at this size.
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    auto file = Resources::Find(font, {".ttf", ".otf"});
    if (file.empty()) {
        // Keyed by path without the size, so a font missing at sizes 20 and 30 is logged once
        // although fonts_ gets two entries.
        if (!missing_[std::string(font)]) Log::Warn("Render", "missing font \"{}\"", font);
        missing_[std::string(font)] = true;
    } else {
        f = TTF_OpenFont(file.string().c_str(), pixelSize);
        if (!f && !missing_[std::string(font)]) {
            Log::Warn("Render", "cannot open font \"{}\": {}", file.string(), TTF_GetError());
            missing_[std::string(font)] = true;
        }
    }
    fonts_.emplace(key, f);
    return f;
}

TTF_Font* FontLibrary::BaseFont(std::string_view font, int pixelSize, std::string_view text) {
    TTF_Font* f = Get(font, pixelSize);
    if (!HasDevanagari(text)) return f;
    bool covered = false;
    if (f) {
        for (size_t i = 0; i < text.size();) {
            const Utf8::CodePoint unit = Utf8::At(text, i);
            i += unit.bytes.size();
            if (IsDevanagari(unit.value)) {
                // The first Devanagari letter found stands for all the others; the rest of the
                // text is not tested.
                covered = TTF_GlyphIsProvided32(f, static_cast<Uint32>(unit.value));
                break;
            }
        }
    }
    if (!covered) {
        TTF_Font* fallback = Get(IsBold(font) ? "Fonts/NotoSansDevanagari-Bold" : "Fonts/NotoSansDevanagari-Regular", pixelSize);
        // When the Devanagari font does not open either, the asked font stays, which may itself be
        // null.
        if (fallback) f = fallback;
    }
    return f;
}

std::vector<TTF_Font*> FontLibrary::Fallbacks(std::string_view font, int pixelSize) {
    static constexpr const char* kRegular[] = {"Fonts/DejaVuSans", "Fonts/NotoSansDevanagari-Regular"};
    static constexpr const char* kBold[] = {"Fonts/DejaVuSans-Bold", "Fonts/NotoSansDevanagari-Bold"};
    const bool bold = IsBold(font);
    std::vector<TTF_Font*> out;
    // The matching weight goes first, then the other: a bold font gives DejaVu Bold, Noto Bold,
    // DejaVu, Noto Regular. Both arrays need the same length, since kRegular's size bounds the
    // loop for each.
    for (const auto* family : {bold ? kBold : kRegular, bold ? kRegular : kBold})
        for (size_t i = 0; i < std::size(kRegular); ++i)
            if (TTF_Font* f = Get(family[i], pixelSize)) out.push_back(f);
    return out;
}

void FontLibrary::SetUp(TTF_Font* f, const char* script) {
    // Direction and script are stored in the handle, which everyone using that path and size
    // shares, so set them again before shaping a run in another script.
    TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, script);
}

}  // namespace engine::platform
