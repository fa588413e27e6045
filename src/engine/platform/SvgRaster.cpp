/*
 * Produces ARGB8888 surfaces, which the caller must free, either by rasterising SVG text or by
 * decoding a QOI file found beside the SVG. The two routes do not call each other: a null from the
 * shipped one leaves it to the caller to rasterise. PNG export uses the rasterising route alone.
 */
#include "engine/platform/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include <fmt/format.h>

#include "engine/Md5.h"
#include "engine/Resources.h"

namespace engine::platform {

SDL_Surface* SvgRaster::Rasterise(std::string_view svg, int w, int h) {
    // The stream reads the caller's memory without copying it, so `svg` must stay alive until the
    // close below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    // SVGs rasterise with their own aspect; a picture drawn stretched (a path bar) is stretched
    // here once, so that it is copied 1:1 every frame.
    if (argb && w > 0 && h > 0 && (argb->w != w || argb->h != h)) {
        SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (exact && SDL_SoftStretchLinear(argb, nullptr, exact, nullptr) == 0) {
            SDL_FreeSurface(argb);
            return exact;
        }
        if (exact) SDL_FreeSurface(exact);
    }
    return argb;
}

std::filesystem::path SvgRaster::ShippedPath(const std::filesystem::path& file, std::string_view svg, int w, int h) {
    return file.parent_path() / fmt::format("{}@{}x{}-{}.qoi", file.stem().string(), w, h, Md5Hex(svg).substr(0, 8));
}

SDL_Surface* SvgRaster::LoadShipped(const std::filesystem::path& file, std::string_view svg, int w, int h) {
    const std::filesystem::path shipped = ShippedPath(file, svg, w, h);
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(shipped, ec)) return nullptr;
    const auto bytes = Resources::ReadFile(shipped);
    if (!bytes) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 hands the stream to SDL_image, which closes it even when decoding fails; closing it
    // here as well would free it twice.
    SDL_Surface* rgba = rw ? IMG_LoadTyped_RW(rw, 1, "QOI") : nullptr;
    if (!rgba) return nullptr;
    SDL_Surface* out = nullptr;
    // The pixels must match the requested size and byte order, because the loop below indexes both
    // surfaces by w and h; on a mismatch `out` stays null, as if nothing were shipped.
    if (rgba->w == w && rgba->h == h && rgba->format->format == SDL_PIXELFORMAT_RGBA32)
        out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        // Bytes R, G, B, A to the word 0xAARRGGBB: a plain loop is several times faster than
        // the general conversion.
        for (int y = 0; y < h; ++y) {
            // Rows are found by pitch, since a surface may pad them beyond w * 4 bytes.
            const auto* src = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + static_cast<size_t>(y) * out->pitch);
            // Bytes 10 20 30 FF (hex) become the word 0xFF102030.
            for (int x = 0; x < w; ++x, src += 4)
                dst[x] = (Uint32{src[3]} << 24) | (Uint32{src[0]} << 16) | (Uint32{src[1]} << 8) | src[2];
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

bool SvgRaster::SavePng(std::string_view svg, int w, int h, const std::filesystem::path& out, std::string* error) {
    SDL_Surface* s = Rasterise(svg, w, h);
    if (!s) {
        if (error) *error = std::string("cannot rasterise the picture: ") + IMG_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, out.string().c_str()) == 0;
    // The message is built before the surface is freed, while SDL's error is still the one from
    // the save.
    if (!ok && error) *error = std::string("cannot write ") + out.string() + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine::platform
