#include "engine/platform/FontRuns.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Utf8.h"
#include "engine/platform/FontLibrary.h"

namespace engine::platform {
namespace {

// Characters that belong to no script: they stay in the run they follow when its font has them.
bool IsNeutral(char32_t cp) {
    if (cp < 0x80) return !((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'));
    return (cp >= 0xA0 && cp <= 0xBF) || cp == 0xD7 || cp == 0xF7 || (cp >= 0x300 && cp <= 0x36F) ||
           (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x20A0 && cp <= 0x20CF) || cp == 0x2212 || cp == 0x25CC;
}

bool Provides(TTF_Font* f, char32_t cp) { return TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0; }

const char* ScriptOfRun(std::string_view text) {
    return FontLibrary::HasDevanagari(text) ? "Deva" : FontLibrary::ScriptOf(text);
}

int WrappedAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Adds the coverage of a rendered run (white, ARGB) to `out` (white, ARGB) with its top-left
// corner at (x, y), keeping the larger alpha where the two meet: exact where runs do not touch,
// and no seam where a glyph reaches into its neighbour's box.
void AddCoverage(SDL_Surface* piece, SDL_Surface* out, int x, int y) {
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(piece->w, out->w - x), y1 = std::min(piece->h, out->h - y);
    for (int j = y0; j < y1; ++j) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(piece->pixels) + j * piece->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + (y + j) * out->pitch) + x;
        for (int i = x0; i < x1; ++i) to[i] = std::max(to[i] & 0xFF000000u, from[i] & 0xFF000000u) | 0x00FFFFFFu;
    }
}

}  // namespace

FontRuns::FontRuns(FontLibrary& fonts, std::string_view font, int pixelSize, std::string_view text) : text_(text) {
    TTF_Font* base = fonts.BaseFont(font, pixelSize, text);
    if (!base) return;
    std::vector<TTF_Font*> fallbacks;
    bool fallbacksLoaded = false;
    Run run{base, "Latn", 0, 0};
    for (std::size_t i = 0; i < text.size();) {
        const Utf8::CodePoint unit = Utf8::At(text, i);
        const char32_t cp = unit.value;
        TTF_Font* want = run.font;
        if (!(IsNeutral(cp) && Provides(run.font, cp))) {
            if (Provides(base, cp)) {
                want = base;
            } else {
                if (!fallbacksLoaded) fallbacks = fonts.Fallbacks(font, pixelSize);
                fallbacksLoaded = true;
                // A character no font has stays where it is (and shows as that font's box).
                for (TTF_Font* f : fallbacks)
                    if (Provides(f, cp)) {
                        want = f;
                        break;
                    }
            }
        }
        if (want != run.font && run.end > run.begin) {
            runs_.push_back(run);
            run.begin = i;
        }
        run.font = want;
        i += unit.bytes.size();
        run.end = i;
    }
    runs_.push_back(run);
    for (Run& r : runs_) r.script = ScriptOfRun(text.substr(r.begin, r.end - r.begin));
}

SDL_Surface* FontRuns::Render(int wrapWidth, TextAlign align) const {
    if (runs_.empty() || text_.empty()) return nullptr;
    if (runs_.size() > 1) return RenderMixed(wrapWidth, align);
    // One font: SDL_ttf lays the text out itself (wrapped rendering also breaks at '\n'; a
    // wrap width of 0 breaks only there).
    TTF_Font* font = runs_.front().font;
    FontLibrary::SetUp(font, runs_.front().script);
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    return TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), kWhite, static_cast<Uint32>(std::max(wrapWidth, 0)));
}

int FontRuns::Width(std::size_t begin, std::size_t end) const {
    int width = 0;
    for (const Run& r : runs_) {
        const std::size_t a = std::max(begin, r.begin), b = std::min(end, r.end);
        if (a >= b) continue;
        FontLibrary::SetUp(r.font, r.script);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(r.font, text_.substr(a, b - a).c_str(), &w, &h) == 0) width += w;
    }
    return width;
}

std::vector<FontRuns::Line> FontRuns::BreakLines(int wrapWidth) const {
    std::vector<Line> lines;
    std::size_t paragraph = 0;
    while (paragraph <= text_.size()) {
        std::size_t stop = text_.find('\n', paragraph);
        if (stop == std::string::npos) stop = text_.size();
        // A text ending in a line break has no empty line after it (as SDL_ttf lays it out).
        if (paragraph == text_.size() && !lines.empty()) break;
        std::size_t start = paragraph;
        if (wrapWidth > 0) {
            std::size_t space = std::string::npos;  // the last space of the line so far
            for (std::size_t i = start; i < stop;) {
                const std::size_t next = i + Utf8::At(text_, i).bytes.size();
                if (text_[i] == ' ') {
                    space = i;
                    i = next;
                    continue;
                }
                if (i == start || Width(start, next) <= wrapWidth) {
                    i = next;
                    continue;
                }
                // Past the width: break at the last space, else before this character, and
                // look at this character again on the new line.
                std::size_t end = (space != std::string::npos && space > start) ? space : i;
                std::size_t resume = end;
                while (end > start && text_[end - 1] == ' ') --end;
                while (resume < stop && text_[resume] == ' ') ++resume;
                lines.push_back({start, end});
                start = resume;
                space = std::string::npos;
                i = std::max(i, start);
            }
        }
        lines.push_back({start, stop});
        paragraph = stop + 1;
    }
    return lines;
}

SDL_Surface* FontRuns::RenderMixed(int wrapWidth, TextAlign align) const {
    // The fonts share one baseline; a line holds every font's whole height around it.
    int ascent = 0, below = 0, skip = 0;
    for (const Run& r : runs_) {
        ascent = std::max(ascent, TTF_FontAscent(r.font));
        below = std::max(below, TTF_FontHeight(r.font) - TTF_FontAscent(r.font));
        skip = std::max(skip, TTF_FontLineSkip(r.font));
    }
    const int lineHeight = std::max(skip, ascent + below);
    const std::vector<Line> lines = BreakLines(wrapWidth);
    std::vector<int> widths;
    int widest = 0;
    for (const Line& l : lines) {
        widths.push_back(Width(l.begin, l.end));
        widest = std::max(widest, widths.back());
    }
    // Wrapped text is as wide as its wrap width, like SDL_ttf's own.
    const int width = std::max(1, (wrapWidth > 0 && lines.size() > 1) ? std::max(wrapWidth, widest) : widest);
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, lineHeight * static_cast<int>(lines.size()), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        int x = 0;
        if (align == TextAlign::Center) x = (width - widths[n]) / 2;
        else if (align == TextAlign::Right) x = width - widths[n];
        const int top = lineHeight * static_cast<int>(n);
        for (const Run& r : runs_) {
            const std::size_t a = std::max(lines[n].begin, r.begin), b = std::min(lines[n].end, r.end);
            if (a >= b) continue;
            FontLibrary::SetUp(r.font, r.script);
            SDL_Surface* piece = TTF_RenderUTF8_Blended(r.font, text_.substr(a, b - a).c_str(), kWhite);
            if (!piece) continue;
            if (piece->format->format == SDL_PIXELFORMAT_ARGB8888) AddCoverage(piece, out, x, top + ascent - TTF_FontAscent(r.font));
            x += piece->w;
            SDL_FreeSurface(piece);
        }
    }
    return out;
}

}  // namespace engine::platform
