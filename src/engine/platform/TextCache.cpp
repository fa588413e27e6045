/*
 * Renders each distinct text once and hands out copies of its cache entry, whose pointers stay
 * owned by the cache. A request is reduced to a rounded pixel size and a whole wrap width, which
 * form the key together with font, alignment and text. While a text is changing size, a coarser
 * size is rendered and a scale returned with it. Use is stamped with a frame counter that only
 * EndFrame advances, and both resize detection and dropping depend on it.
 */
#include "engine/platform/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/platform/FontRuns.h"
#include "engine/platform/TextureCache.h"

namespace engine::platform {
namespace {

int PixelSize(const RenderDevice::Text& t) {
    // NaN and infinity become 0, and so 1 after the clamp, because lround has no defined result
    // for them.
    float px = std::isfinite(t.pixelSize) ? t.pixelSize : 0.0f;
    return std::clamp(static_cast<int>(std::lround(px)), 1, 1024);
}

int WrapWidth(const RenderDevice::Text& t) {
    // Written as a negated >= so that a NaN width also means 0, no wrapping.
    if (!t.wrap || !(t.box.width >= 1.0f)) return 0;
    return static_cast<int>(std::min(t.box.width, 16384.0f));
}

// Copies of the entry handed out earlier keep the old pointers and must not be used after this.
void FreeEntry(TextCache::Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.mask) pixman_image_unref(e.mask);
    e.texture = nullptr;
    e.mask = nullptr;
}

// The alpha of a rendered text line (its colour is white all over) as an 8-bit image.
pixman_image* Coverage(SDL_Surface* text) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    pixman_image* mask = pixman_image_create_bits(PIXMAN_a8, argb->w, argb->h, nullptr, 0);
    if (mask) {
        auto* out = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask));
        // Pixman pads the rows of an 8-bit image, so the stride can exceed the width.
        const int stride = pixman_image_get_stride(mask);
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) out[static_cast<size_t>(y) * stride + x] = static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_FreeSurface(argb);
    return mask;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, bool masks)
    : renderer_(renderer), fonts_(fonts), masks_(masks) {}

TextCache::~TextCache() {
    // The textures belong to the renderer, so it must still exist here.
    for (auto& [key, slot] : entries_)
        FreeEntry(slot.entry);
}

std::string TextCache::Key(const RenderDevice::Text& t, int px, int wrapWidth) {
    std::string key;
    key.reserve(t.text.size() + t.font.size() + 24);
    // The text goes last, so a '|' inside it cannot shift the fields before it. "Hi" in font
    // "Sans" at 24 pixels, unwrapped, with alignment 0, gives "Sans|24|0|0|Hi".
    key.append(t.font).append("|").append(std::to_string(px)).append("|").append(std::to_string(wrapWidth));
    key.append("|").push_back(static_cast<char>('0' + static_cast<int>(t.align)));
    key.append("|").append(t.text);
    return key;
}

Vector3 TextCache::Measure(const RenderDevice::Text& t) {
    if (t.text.empty()) return {};
    int px = PixelSize(t);
    int wrap = WrapWidth(t);
    std::string key = Key(t, px, wrap);
    if (auto it = entries_.find(key); it != entries_.end())
        return {static_cast<float>(it->second.entry.width), static_cast<float>(it->second.entry.height), 0.0f};
    float scale = 1.0f;
    // A miss renders and caches the text; multiplying by the scale turns a stepped entry back into
    // the requested size.
    Entry e = GetOrStep(t, scale);
    return {static_cast<float>(e.width) * scale, static_cast<float>(e.height) * scale, 0.0f};
}

TextCache::Entry TextCache::GetOrStep(const RenderDevice::Text& t, float& scale) {
    scale = 1.0f;
    if (t.text.empty()) return {};
    const int px = PixelSize(t), wrap = WrapWidth(t);
    // Size 0 and a mere wrap flag make all sizes of one text share one history.
    std::string what = Key(t, 0, t.wrap ? 1 : 0);
    const bool resizing = sizes_[std::move(what)].Ask(frame_, (static_cast<std::uint64_t>(px) << 32) | static_cast<std::uint32_t>(wrap));
    if (!resizing || entries_.count(Key(t, px, wrap))) return Get(t);
    // Made at or above its size (only ever shrunk a little), at coarse steps that a text
    // growing a few percent a frame keeps.
    const int step = std::min(TextureCache::Bucket(static_cast<float>(px)), 1024);
    // Sizes that are their own bucket, such as 32, have nothing to step up to.
    if (step <= px) return Get(t);
    RenderDevice::Text at = t;
    at.pixelSize = static_cast<float>(step);
    // A wrapped text's width at the step, in coarse steps of its own: the box grows with the
    // text, but by whole pixels, and a width a pixel off would be another text to make.
    at.box.width = std::max(16.0f, std::round(t.box.width * static_cast<float>(step) / static_cast<float>(px) / 16.0f) * 16.0f);
    // At 20 pixels the bucket is 23, so the scale is 20/23, about 0.87; a wrap width of 100
    // becomes 115, rounded to 112.
    scale = static_cast<float>(px) / static_cast<float>(step);
    return Get(at);
}

TextCache::Entry TextCache::Get(const RenderDevice::Text& t) {
    if (t.text.empty()) return {};
    int px = PixelSize(t);
    int wrap = WrapWidth(t);
    std::string key = Key(t, px, wrap);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.entry;
    }
    Slot slot;
    slot.lastUsed = frame_;
    if (const FontRuns runs(fonts_, t.font, px, t.text); runs.ok()) {
        SDL_Surface* s = runs.Render(wrap, t.align);
        if (s && masks_) slot.entry.mask = Coverage(s);
        if (s) {
            slot.entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
            slot.entry.width = s->w;
            slot.entry.height = s->h;
            SDL_FreeSurface(s);
            if (slot.entry.texture) {
                SDL_SetTextureBlendMode(slot.entry.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(slot.entry.texture, SDL_ScaleModeLinear);
            }
        } else {
            Log::Warn("Render", "cannot render text: {}", TTF_GetError());
        }
    }
    // A failed render is stored too, as an entry without a texture, so it is not tried again every
    // frame while the entry lasts.
    auto [pos, inserted] = entries_.emplace(std::move(key), slot);
    return pos->second.entry;
}

void TextCache::EndFrame(std::uint32_t keepFrames) {
    ++frame_;
    // Sweeping every 60th frame means that, with 300 frames to keep, an entry goes 301 to 360
    // frames after its last use.
    if (frame_ % 60 != 0) return;
    // Ask compares only with the frame directly before, so an older history has nothing left to
    // tell.
    for (auto it = sizes_.begin(); it != sizes_.end();) it = frame_ - it->second.lastFrame() > 2 ? sizes_.erase(it) : std::next(it);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            // Slot has no destructor that releases these, so erasing alone would leak them.
            FreeEntry(it->second.entry);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::platform
