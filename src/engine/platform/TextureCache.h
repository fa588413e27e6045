#pragma once
// TextureCache: SDL textures of pictures, made at the pixel size they are drawn. SVG files are
// rasterised by SDL2_image for a size bucket (steps of the square root of two), so a picture is
// sharp on any screen and a growing sprite is rasterised only a handful of times. PNG files are
// loaded once at their own size. A missing or broken picture logs once and draws nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Vector3.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::platform {

class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // owned by the cache
        int width = 0;                   // texture size in pixels
        int height = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A texture of `picture` whose larger side is at least `pixels` (for SVG); nullptr texture
    // when the picture is missing or cannot be decoded.
    Entry Get(std::string_view picture, float pixels);
    // The picture's own size in pixels; zero when missing.
    Vector3 NaturalSize(std::string_view picture);

    // The bucket a drawn size falls into: the next step of sqrt(2) at or above `pixels`,
    // clamped to 4..4096.
    static int Bucket(float pixels);

    size_t textureCount() const;
    // Drops every texture (e.g. after the renderer lost its device).
    void Clear();

private:
    struct Picture {
        std::filesystem::path file;
        bool svg = false;
        bool broken = false;
        Vector3 natural;
        std::string bytes;                          // SVG source, kept for re-rasterising
        std::unordered_map<int, Entry> buckets;     // by Bucket(); PNG uses bucket 0
    };
    Picture* Lookup(std::string_view picture);
    Entry Rasterise(Picture& p, int bucket);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, std::unique_ptr<Picture>> pictures_;
};

}  // namespace engine::platform
