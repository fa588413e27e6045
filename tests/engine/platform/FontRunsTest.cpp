// Texts mixing scripts: each run of characters is drawn by a shipped font that has them, so a
// Latin replay code inside a Hindi sentence shows its letters and not one box per letter.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/FontLibrary.h"
#include "engine/platform/FontRuns.h"

namespace engine::platform {
namespace {

struct RunCase {
    const char* name;
    const char* font;
    const char* text;
    // Each run as "Family Style:text".
    std::vector<std::string> runs;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class FontRunsCaseTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(FontRunsCaseTest, EachRunGoesToAFontThatHasItsLetters) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.ok());
    const RunCase& c = GetParam();
    const std::string text = c.text;
    FontRuns runs(fonts, c.font, 40, text);
    std::vector<std::string> got;
    for (const auto& r : runs.runs())
        got.push_back(std::string(TTF_FontFaceFamilyName(r.font)) + " " + TTF_FontFaceStyleName(r.font) + ":" +
                      text.substr(r.begin, r.end - r.begin));
    EXPECT_EQ(got, c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FontRunsCaseTest,
    ::testing::Values(
        RunCase{"Latin", "Fonts/DejaVuSans", "Level 12 complete!", {"DejaVu Sans Book:Level 12 complete!"}},
        RunCase{"Cyrillic", "Fonts/DejaVuSans", "Уровень 3", {"DejaVu Sans Book:Уровень 3"}},
        RunCase{"HindiWithDigits", "Fonts/DejaVuSans", "स्तर 12: पूरा", {"Noto Sans Devanagari Regular:स्तर 12: पूरा"}},
        // The code's dashes and digits stay with its letters; the sentence keeps its colon.
        RunCase{"HindiThenCode",
                "Fonts/DejaVuSans",
                "कोड कॉपी हो गया है:\nAEAAC-MM2RX-4",
                {"Noto Sans Devanagari Regular:कोड कॉपी हो गया है:\n", "DejaVu Sans Book:AEAAC-MM2RX-4"}},
        RunCase{"LatinThenHindi",
                "Fonts/DejaVuSans",
                "Hindi (हिन्दी) OK",
                {"DejaVu Sans Book:Hindi (", "Noto Sans Devanagari Regular:हिन्दी) ", "DejaVu Sans Book:OK"}},
        RunCase{"BoldStaysBold",
                "Fonts/DejaVuSans-Bold",
                "स्तर 5 ABC",
                {"Noto Sans Devanagari Bold:स्तर 5 ", "DejaVu Sans Bold:ABC"}},
        // A character no shipped font has stays where it is rather than splitting the text.
        RunCase{"NoFontHasIt", "Fonts/DejaVuSans", "Go \xF0\x9F\x9A\x80 now", {"DejaVu Sans Book:Go \xF0\x9F\x9A\x80 now"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// The surface's alpha at (x, y).
int Alpha(SDL_Surface* s, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    return static_cast<int>(row[x] >> 24);
}

// Whether `part` appears in `whole` with its top-left corner at (x, y), alpha for alpha.
bool Contains(SDL_Surface* whole, SDL_Surface* part, int x, int y) {
    if (x < 0 || y < 0 || x + part->w > whole->w || y + part->h > whole->h) return false;
    for (int j = 0; j < part->h; ++j)
        for (int i = 0; i < part->w; ++i)
            if (Alpha(whole, x + i, y + j) != Alpha(part, i, j)) return false;
    return true;
}

struct Surface {
    explicit Surface(SDL_Surface* s) : s(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr) {
        if (s) SDL_FreeSurface(s);
    }
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
    SDL_Surface* s;
};

TEST(FontRunsTest, AMixedLineDrawsEachRunAsItsOwnFontDoesOnOneBaseline) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.ok());
    const std::string hindi = "कोड: ", code = "AEAAC-4";
    FontRuns runs(fonts, "Fonts/DejaVuSans", 40, hindi + code);
    ASSERT_EQ(runs.runs().size(), 2u);
    Surface mixed(runs.Render(0, TextAlign::Left));
    ASSERT_TRUE(mixed.s);

    TTF_Font* latin = fonts.Get("Fonts/DejaVuSans", 40);
    TTF_Font* deva = fonts.Get("Fonts/NotoSansDevanagari-Regular", 40);
    FontLibrary::SetUp(deva, "Deva");
    Surface first(TTF_RenderUTF8_Blended(deva, hindi.c_str(), SDL_Color{255, 255, 255, 255}));
    FontLibrary::SetUp(latin, "Latn");
    Surface second(TTF_RenderUTF8_Blended(latin, code.c_str(), SDL_Color{255, 255, 255, 255}));
    ASSERT_TRUE(first.s && second.s);

    // The taller font sets the line; both sit on its baseline, the code right after the words.
    const int ascent = std::max(TTF_FontAscent(latin), TTF_FontAscent(deva));
    EXPECT_EQ(mixed.s->w, first.s->w + second.s->w);
    EXPECT_TRUE(Contains(mixed.s, first.s, 0, ascent - TTF_FontAscent(deva)));
    EXPECT_TRUE(Contains(mixed.s, second.s, first.s->w, ascent - TTF_FontAscent(latin)));
}

TEST(FontRunsTest, MixedTextBreaksAtLineBreaksAndAtSpacesPastTheWrapWidth) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.ok());
    TTF_Font* latin = fonts.Get("Fonts/DejaVuSans", 40);
    TTF_Font* deva = fonts.Get("Fonts/NotoSansDevanagari-Regular", 40);
    // A line holds both fonts whole on one baseline: the taller ascent over the deeper rest.
    const int line = std::max({TTF_FontLineSkip(latin), TTF_FontLineSkip(deva),
                               std::max(TTF_FontAscent(latin), TTF_FontAscent(deva)) +
                                   std::max(TTF_FontHeight(latin) - TTF_FontAscent(latin),
                                            TTF_FontHeight(deva) - TTF_FontAscent(deva))});
    struct Case {
        const char* text;
        int wrap;
        int lines;
    };
    for (const Case& c : {Case{"कोड ABCDE", 0, 1}, Case{"कोड\nABCDE", 0, 2}, Case{"कोड\nABCDE\n", 0, 2},
                          Case{"कोड कोड कोड ABCDE ABCDE", 260, 3},
                          // A word wider than the width breaks between its characters.
                          Case{"कोड ABCDEFGHIJKLMNOP", 200, 4}}) {
        FontRuns runs(fonts, "Fonts/DejaVuSans", 40, c.text);
        Surface s(runs.Render(c.wrap, TextAlign::Center));
        ASSERT_TRUE(s.s) << c.text;
        EXPECT_EQ(s.s->h, c.lines * line) << c.text;
        // No line is wider than the wrap width (the surface would be).
        if (c.wrap > 0) {
            EXPECT_EQ(s.s->w, c.wrap) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine::platform
