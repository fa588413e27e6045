// States a player must tell apart stay apart without colour: a frame of play is rendered and then
// looked at in greyscale and as people with each of the three common colour-vision deficiencies
// see it (ColourVisionSimulation.h). A bit against a glitch: a bit's outline is dark ink, a glitch's a warning stripe whose
// light part is at least three times as bright as that ink, whatever the colours. An input on against off: a good share of
// the node's changing pixels must differ by 3:1 (the knob moves, not only the track's colour).
//
// Each deficiency is looked at in the ordinary look and in the look made for it.
//
// Where each state is comes from the pictures themselves: the same layout is rendered with and
// without its waves (what differs is the enemies) and with its two inputs swapped (what differs is
// the inputs), at the same moment of the same seeded play.
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ColourVisionSimulation.h"

namespace fs = std::filesystem;

namespace {

using cvd::Matrix;

struct Vision {
    const char* name;
    Matrix m;
    const char* look;  // the colour-blind setting the play runs with
};

void PrintTo(const Vision& v, std::ostream* os) { *os << v.name; }

const Vision kVisions[] = {
    {"Typical", cvd::kTypical, "off"},
    {"Protanopia", cvd::kProtanopia, "off"},
    {"Deuteranopia", cvd::kDeuteranopia, "off"},
    {"Tritanopia", cvd::kTritanopia, "off"},
    // The same eyes with the look made for them.
    {"ProtanopiaInItsLook", cvd::kProtanopia, "protan"},
    {"DeuteranopiaInItsLook", cvd::kDeuteranopia, "deutan"},
    {"TritanopiaInItsLook", cvd::kTritanopia, "tritan"},
};

struct Picture {
    int w = 0, h = 0;
    std::vector<Uint32> px;  // ARGB
    Uint32 at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Picture Load(const std::string& path) {
    Picture p;
    SDL_Surface* s = IMG_Load(path.c_str());
    SDL_Surface* c = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (c) {
        p.w = c->w;
        p.h = c->h;
        p.px.resize(static_cast<size_t>(p.w) * p.h);
        for (int y = 0; y < p.h; ++y)
            std::copy_n(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch), p.w,
                        p.px.begin() + static_cast<long>(y) * p.w);
    }
    for (SDL_Surface* x : {s, c})
        if (x) SDL_FreeSurface(x);
    return p;
}

// Relative luminance of a pixel as the given vision sees it (greyscale for the typical one).
float Luminance(Uint32 argb, const Matrix& m) {
    auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 255u) / 255.0f; };
    return cvd::Luminance(channel(16), channel(8), channel(0), m);
}

float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

bool Differs(Uint32 a, Uint32 b) {
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return most > 24;
}

struct Region {
    std::vector<int> pixels;  // indices into the picture
    double cx = 0;            // centre, x
};

// The connected places where two renders differ, larger than a few stray pixels.
std::vector<Region> Differences(const Picture& a, const Picture& b) {
    std::vector<char> mask(a.px.size(), 0), seen(a.px.size(), 0);
    for (size_t i = 0; i < a.px.size(); ++i) mask[i] = Differs(a.px[i], b.px[i]);
    std::vector<Region> out;
    for (size_t start = 0; start < mask.size(); ++start) {
        if (!mask[start] || seen[start]) continue;
        Region r;
        std::vector<int> stack{static_cast<int>(start)};
        seen[start] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            r.pixels.push_back(i);
            const int x = i % a.w, y = i / a.w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= a.w || ny >= a.h) continue;
                    const int j = ny * a.w + nx;
                    if (mask[j] && !seen[j]) {
                        seen[j] = 1;
                        stack.push_back(j);
                    }
                }
        }
        if (r.pixels.size() < 40) continue;
        for (int i : r.pixels) r.cx += i % a.w;
        r.cx /= static_cast<double>(r.pixels.size());
        out.push_back(std::move(r));
    }
    return out;
}

// The outline of a region: its two outermost layers of pixels.
std::vector<int> Outline(const Region& r, int w, size_t size) {
    std::vector<int> outline, inner, rest = r.pixels;
    for (int layer = 0; layer < 2; ++layer) {
        std::vector<char> in(size, 0);
        for (int i : rest) in[i] = 1;
        inner.clear();
        for (int i : rest) {
            const int x = i % w;
            const bool edge = x == 0 || x == w - 1 || i < w || static_cast<size_t>(i + w) >= size || !in[i - 1] ||
                              !in[i + 1] || !in[i - w] || !in[i + w];
            (edge ? outline : inner).push_back(i);
        }
        rest.swap(inner);
    }
    return outline;
}

struct OutlineLook {
    float lightShare = 0;  // share of the outline brighter than kLight
    float light = 0;       // median luminance of those light pixels (0 without any)
    float median = 0;      // median luminance of the whole outline
};

constexpr float kLight = 0.4f;

OutlineLook Look(const Picture& p, const std::vector<int>& outline, const Matrix& m) {
    std::vector<float> all, light;
    for (int i : outline) {
        const float l = Luminance(p.px[static_cast<size_t>(i)], m);
        all.push_back(l);
        if (l > kLight) light.push_back(l);
    }
    OutlineLook o;
    if (all.empty()) return o;
    std::sort(all.begin(), all.end());
    std::sort(light.begin(), light.end());
    o.lightShare = static_cast<float>(light.size()) / static_cast<float>(all.size());
    o.light = light.empty() ? 0.0f : light[light.size() / 2];
    o.median = all[all.size() / 2];
    return o;
}

struct Renders {
    Picture waves, still, swapped;
};

class StateContrastTest : public ::testing::TestWithParam<Vision> {
protected:
    static void SetUpTestSuite() {
        dir_ = fs::path(::testing::TempDir()) / ("state-contrast-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // The three renders in the look the case plays with, made once per look.
    static const Renders& For(const std::string& look) {
        static std::map<std::string, Renders> made;
        if (auto it = made.find(look); it != made.end()) return it->second;
        Renders& r = made[look];
        for (auto [name, picture] : {std::pair{"waves", &r.waves}, {"still", &r.still}, {"swapped", &r.swapped}}) {
            const std::string level = std::string(TIBERON_TEST_DATA_DIR) + "/render/states/" + name + ".json";
            const std::string shot = (dir_ / (look + "-" + name + ".png")).string();
            const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(TIBERON_GAME_PATH) +
                                        "' --play '" + level + "' --seed 3 --size 1080x1920 --colour-blind " + look +
                                        " --screenshot '" + shot + "' --at 3 >/dev/null 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            *picture = Load(shot);
        }
        return r;
    }

    static inline fs::path dir_;
};

TEST_P(StateContrastTest, AGlitchOutlineHasAStripeThreeTimesAsBrightAsABitsOutline) {
    const Picture& waves_ = For(GetParam().look).waves;
    const Picture& still_ = For(GetParam().look).still;
    ASSERT_GT(waves_.w, 0);
    // Bits run down the left lane, glitches down the right; the hero in the middle only turns its
    // eyes after them.
    std::vector<OutlineLook> bits, glitches;
    for (const Region& r : Differences(waves_, still_)) {
        const OutlineLook o = Look(waves_, Outline(r, waves_.w, waves_.px.size()), GetParam().m);
        if (r.cx < waves_.w / 3.0) bits.push_back(o);
        if (r.cx > waves_.w * 2.0 / 3.0) glitches.push_back(o);
    }
    ASSERT_FALSE(bits.empty());
    ASSERT_FALSE(glitches.empty());
    float ink = 0.0f;  // the brightest of the bits' outlines, mostly dark ink
    for (const OutlineLook& b : bits) ink = std::max(ink, b.median);
    EXPECT_LT(ink, 0.1f);
    for (const OutlineLook& g : glitches) {
        // The warning stripe: a good part of the edge is light, and 3:1 against a bit's edge.
        EXPECT_GT(g.lightShare, 0.2f);
        EXPECT_GE(Contrast(g.light, ink), 3.0f) << "stripe " << g.light << ", bit edge " << ink;
        EXPECT_GE(Contrast(g.median, ink), 1.5f) << "the edge as a whole is lighter too";
    }
}

TEST_P(StateContrastTest, AnInputOnAndOffDifferByMoreThanTheirColour) {
    const Picture& still_ = For(GetParam().look).still;
    const Picture& swapped_ = For(GetParam().look).swapped;
    ASSERT_GT(still_.w, 0);
    const std::vector<Region> inputs = Differences(still_, swapped_);
    ASSERT_EQ(inputs.size(), 2u) << "the two swapped inputs, nothing else";
    for (const Region& r : inputs) {
        int strong = 0;
        for (int i : r.pixels) {
            const size_t k = static_cast<size_t>(i);
            strong += Contrast(Luminance(still_.px[k], GetParam().m), Luminance(swapped_.px[k], GetParam().m)) >= 3.0f;
        }
        EXPECT_GE(strong, static_cast<int>(r.pixels.size()) / 5)
            << "of " << r.pixels.size() << " changing pixels at x " << r.cx << " only " << strong << " differ 3:1";
    }
}

INSTANTIATE_TEST_SUITE_P(Visions, StateContrastTest, ::testing::ValuesIn(kVisions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
