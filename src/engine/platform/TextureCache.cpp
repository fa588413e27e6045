#include "engine/platform/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/PictureInfo.h"

namespace engine::platform {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [name, p] : pictures_)
        for (auto& [bucket, e] : p->buckets)
            if (e.texture) SDL_DestroyTexture(e.texture);
    pictures_.clear();
}

size_t TextureCache::textureCount() const {
    size_t n = 0;
    for (auto& [name, p] : pictures_) n += p->buckets.size();
    return n;
}

int TextureCache::Bucket(float pixels) {
    if (!(pixels > 4.0f)) return 4;
    if (pixels >= 4096.0f) return 4096;
    // Half-octave steps: 4, 6, 8, 11, 16, 23, 32, 45, 64, 91, 128, 181, 256, ...
    double steps = std::ceil(std::log2(static_cast<double>(pixels)) * 2.0 - 1e-9);
    return std::clamp(static_cast<int>(std::ceil(std::pow(2.0, steps / 2.0) - 1e-6)), 4, 4096);
}

TextureCache::Picture* TextureCache::Lookup(std::string_view picture) {
    auto it = pictures_.find(std::string(picture));
    if (it != pictures_.end()) return it->second.get();
    auto p = std::make_unique<Picture>();
    p->file = PictureInfo::Find(picture);
    if (p->file.empty()) {
        Log::Warn("Render", "missing picture \"{}\"", picture);
        p->broken = true;
    } else {
        p->svg = p->file.extension() == ".svg";
        auto bytes = Resources::ReadFile(p->file);
        if (!bytes) {
            Log::Warn("Render", "cannot read picture \"{}\"", p->file.string());
            p->broken = true;
        } else {
            p->natural = PictureInfo::NaturalSizeOf(*bytes, p->svg);
            if (p->svg) p->bytes = std::move(*bytes);
        }
    }
    Picture* raw = p.get();
    pictures_.emplace(std::string(picture), std::move(p));
    return raw;
}

Vector3 TextureCache::NaturalSize(std::string_view picture) {
    Picture* p = Lookup(picture);
    return p->broken ? Vector3() : p->natural;
}

TextureCache::Entry TextureCache::Rasterise(Picture& p, int bucket) {
    SDL_Surface* surface = nullptr;
    if (p.svg) {
        // Keep the picture's own aspect: the larger side gets the bucket size.
        int w = bucket, h = bucket;
        if (p.natural.x > 0.0f && p.natural.y > 0.0f) {
            if (p.natural.x >= p.natural.y)
                h = std::max(1, static_cast<int>(std::lround(bucket * p.natural.y / p.natural.x)));
            else
                w = std::max(1, static_cast<int>(std::lround(bucket * p.natural.x / p.natural.y)));
        }
        SDL_RWops* rw = SDL_RWFromConstMem(p.bytes.data(), static_cast<int>(p.bytes.size()));
        if (rw) surface = IMG_LoadSizedSVG_RW(rw, w, h);
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load(p.file.string().c_str());
    }
    Entry e;
    if (!surface) {
        Log::Warn("Render", "cannot decode picture \"{}\": {}", p.file.string(), IMG_GetError());
        p.broken = true;
        return e;
    }
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (!e.texture) {
        Log::Warn("Render", "cannot make a texture of \"{}\": {}", p.file.string(), SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    return e;
}

TextureCache::Entry TextureCache::Get(std::string_view picture, float pixels) {
    Picture* p = Lookup(picture);
    if (p->broken) return {};
    int bucket = p->svg ? Bucket(pixels) : 0;
    auto it = p->buckets.find(bucket);
    if (it != p->buckets.end()) return it->second;
    Entry e = Rasterise(*p, bucket);
    if (p->broken) return {};
    p->buckets.emplace(bucket, e);
    return e;
}

}  // namespace engine::platform
