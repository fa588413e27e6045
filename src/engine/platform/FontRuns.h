#pragma once
// FontRuns: a text cut into runs of characters that one font each can show, and the whole text
// rendered from them. A text starts in its base font (FontLibrary::BaseFont); a letter that font
// lacks goes to the first shipped font that has it, and spaces, digits and punctuation stay with
// the run they follow when its font has them, so a replay code in a Hindi sentence is one Latin
// run and not a box per letter. A text its base font shows whole is one run and renders exactly
// as SDL_ttf renders it alone.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RenderDevice.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine::platform {

class FontLibrary;

class FontRuns {
public:
    struct Run {
        TTF_Font* font = nullptr;
        const char* script = "Latn";  // HarfBuzz script tag the run is shaped in
        std::size_t begin = 0;        // bytes of the text, [begin, end)
        std::size_t end = 0;
    };

    FontRuns(FontLibrary& fonts, std::string_view font, int pixelSize, std::string_view text);

    const std::vector<Run>& runs() const { return runs_; }
    // Whether some font could be opened for the text at all.
    bool ok() const { return !runs_.empty(); }

    // The text in white on a transparent ARGB surface (the caller frees it): lines break at '\n'
    // and, with a `wrapWidth` above 0, at spaces before a line grows past it (a word wider
    // than the width breaks between characters); wrapped lines are aligned by `align`.
    // nullptr when nothing can be drawn (no font, or SDL_ttf failed: see TTF_GetError).
    SDL_Surface* Render(int wrapWidth, TextAlign align) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    SDL_Surface* RenderMixed(int wrapWidth, TextAlign align) const;
    std::vector<Line> BreakLines(int wrapWidth) const;
    // Width in pixels of the bytes [begin, end) drawn run by run.
    int Width(std::size_t begin, std::size_t end) const;

    std::string text_;
    std::vector<Run> runs_;
};

}  // namespace engine::platform
