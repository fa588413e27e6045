// raster: rasterises an SVG picture of the resources at the sizes given, the way the game does,
// and writes each as a PNG where its shipped rasterisation belongs (the name the game looks for,
// ending in .png), one path a line; scripts/gen-screens.py turns them into QOI files.
//   raster PICTURE WxH [WxH...]     e.g. raster EpisodesList/Skin1Background 1024x1920
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/platform/SvgRaster.h"
#include "tool/ToolCommand.h"

namespace {

constexpr const char* kUsage = "raster PICTURE WxH [WxH...]  (write the game's rasterisations of an SVG picture as PNGs beside it)";

bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t a = 0, b = 0;
        w = std::stoi(text.substr(0, x), &a);
        h = std::stoi(text.substr(x + 1), &b);
        return a == x && b == text.size() - x - 1 && w > 0 && h > 0 && w <= 4096 && h <= 4096;
    } catch (...) {
        return false;
    }
}

int RunRaster(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tiberon-tool %s\n", kUsage);
        return 2;
    }
    const auto file = engine::Resources::Find(args[0], {".svg"});
    const auto svg = file.empty() || file.extension() != ".svg" ? std::nullopt : engine::Resources::ReadFile(file);
    if (!svg) {
        std::fprintf(stderr, "raster: no SVG picture \"%s\" among the resources\n", args[0].c_str());
        return 2;
    }
    for (size_t i = 1; i < args.size(); ++i) {
        int w = 0, h = 0;
        if (!ParseSize(args[i], w, h)) {
            std::fprintf(stderr, "raster: \"%s\" is no size WxH from 1 to 4096 (usage: %s)\n", args[i].c_str(), kUsage);
            return 2;
        }
        auto out = engine::platform::SvgRaster::ShippedPath(file, *svg, w, h).replace_extension(".png");
        std::string error;
        if (!engine::platform::SvgRaster::SavePng(*svg, w, h, out, &error)) {
            std::fprintf(stderr, "raster: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", out.string().c_str());
    }
    return 0;
}

const ToolCommand::Registrar registrar("raster", kUsage, RunRaster);

}  // namespace
