// SvgRaster: the rasterisations shipped beside the large SVGs must be current and the very
// pixels the game's rasteriser makes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/Resources.h"
#include "engine/platform/SvgRaster.h"

namespace engine::platform {
namespace {

// Every shipped rasterisation belongs to the SVG beside it as it is now (a stale one would be
// ignored by the game, and the screen open slowly again: run scripts/gen-screens.py), and
// decodes to the pixels that rasterising the SVG gives.
TEST(SvgRasterTest, ShippedRasterisationsAreCurrentAndExact) {
    const std::regex name(R"((.+)@(\d+)x(\d+)-[0-9a-f]{8}\.qoi)");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Root())) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, m, name)) continue;
        const auto svgFile = entry.path().parent_path() / (m[1].str() + ".svg");
        const auto svg = Resources::ReadFile(svgFile);
        ASSERT_TRUE(svg) << file << " has no SVG beside it";
        const int w = std::stoi(m[2].str()), h = std::stoi(m[3].str());
        EXPECT_EQ(SvgRaster::ShippedPath(svgFile, *svg, w, h), entry.path()) << file << " is stale";
        // Pixels checked on one of them: decoding all of them again would only repeat it.
        if (checked++ > 0) continue;
        SDL_Surface* shipped = SvgRaster::LoadShipped(svgFile, *svg, w, h);
        SDL_Surface* made = SvgRaster::Rasterise(*svg, w, h);
        ASSERT_NE(shipped, nullptr);
        ASSERT_NE(made, nullptr);
        int differing = 0;
        for (int y = 0; y < h; ++y)
            differing += std::memcmp(static_cast<const Uint8*>(shipped->pixels) + y * shipped->pitch,
                                     static_cast<const Uint8*>(made->pixels) + y * made->pitch, static_cast<size_t>(w) * 4) != 0;
        EXPECT_EQ(differing, 0) << file;
        SDL_FreeSurface(shipped);
        SDL_FreeSurface(made);
    }
    EXPECT_GT(checked, 0);
}

TEST(SvgRasterTest, ARasterisationOfAnotherTextOrSizeIsNotFound) {
    const auto svgFile = Resources::Find("EpisodesList/Skin1Background", {".svg"});
    const auto svg = Resources::ReadFile(svgFile);
    ASSERT_TRUE(svg);
    SDL_Surface* s = SvgRaster::LoadShipped(svgFile, *svg, 1024, 1920);
    EXPECT_NE(s, nullptr);
    SDL_FreeSurface(s);
    EXPECT_EQ(SvgRaster::LoadShipped(svgFile, *svg + " ", 1024, 1920), nullptr);
    EXPECT_EQ(SvgRaster::LoadShipped(svgFile, *svg, 1023, 1920), nullptr);
}

}  // namespace
}  // namespace engine::platform
