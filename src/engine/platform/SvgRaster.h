#pragma once
// SvgRaster: an SVG picture turned into pixels at a given size, and the rasterisations a game
// ships beside its SVG files so that a large picture drawn at a common size is decoded instead
// of rasterised (several times faster). A shipped rasterisation is a QOI file named after the
// picture, the size and the start of the MD5 of the SVG's text ("Skin1Background@1024x1920-
// 1a2b3c4d.qoi"): one made from an older SVG is simply not found, and the SVG is rasterised.
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine::platform {

class SvgRaster {
public:
    // The pixels of `svg` (its text) at exactly width x height, ARGB8888; the SVG keeps its
    // aspect and is then stretched to the size. Null when it cannot be rasterised.
    static SDL_Surface* Rasterise(std::string_view svg, int width, int height);
    // Where the rasterisation of the SVG file `file` (text `svg`) at that size is shipped.
    static std::filesystem::path ShippedPath(const std::filesystem::path& file, std::string_view svg, int width, int height);
    // The shipped rasterisation, ARGB8888; null when there is none or it cannot be read.
    static SDL_Surface* LoadShipped(const std::filesystem::path& file, std::string_view svg, int width, int height);
    // Writes the rasterisation as a PNG (for the art scripts, which make the QOI from it);
    // false, with `error` set, when it cannot.
    static bool SavePng(std::string_view svg, int width, int height, const std::filesystem::path& out, std::string* error);
};

}  // namespace engine::platform
