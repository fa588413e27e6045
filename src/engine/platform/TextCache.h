#pragma once
// TextCache: textures of shaped text lines, rendered white by SDL2_ttf and tinted when drawn,
// so a text that only changes colour or alpha is not rendered again. Entries unused for a few
// seconds of frames are dropped, which keeps counters that change every frame from piling up.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/RenderDevice.h"
#include "engine/platform/SizeHistory.h"

struct SDL_Renderer;
struct SDL_Texture;
union pixman_image;

namespace engine::platform {

class FontLibrary;

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // owned by the cache; nullptr for empty text
        int width = 0;
        int height = 0;
        // With `masks`: the text's coverage, one byte a pixel, for compositing its colour
        // straight into a frame in memory (owned by the cache).
        pixman_image* mask = nullptr;
    };

    // `masks`: keep each text's coverage as well (for a device that draws into memory).
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, bool masks = false);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `t` (its text, font, rounded pixel size, wrap width when wrapping, and
    // alignment of wrapped lines).
    Entry Get(const RenderDevice::Text& t);
    // Get, except while the same text is drawn at a size it was not drawn at in the frame
    // before though it was drawn then (growing as its window appears) and has none made at
    // this size: then the text made at the size's bucket (TextureCache::Bucket), and `scale` the
    // factor to draw it by (1 otherwise), so a size shown for a frame is never rendered.
    Entry GetOrStep(const RenderDevice::Text& t, float& scale);
    // Size of `t` without making a texture.
    Vector3 Measure(const RenderDevice::Text& t);

    // Call once per frame: forgets textures not used in the last `keepFrames` frames.
    void EndFrame(std::uint32_t keepFrames = 300);
    size_t size() const { return entries_.size(); }

private:
    struct Slot {
        Entry entry;
        std::uint64_t lastUsed = 0;
    };
    static std::string Key(const RenderDevice::Text& t, int px, int wrapWidth);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    bool masks_ = false;
    std::unordered_map<std::string, Slot> entries_;
    std::unordered_map<std::string, SizeHistory> sizes_;  // by text, font and alignment
    std::uint64_t frame_ = 0;
};

}  // namespace engine::platform
