#include "engine/platform/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"

namespace engine::platform {
namespace {

// A layer not drawn for this many frames goes: each is a whole frame of memory, and once a
// moving camera has passed over the still scene it held, it is drawn anew anyway.
constexpr std::uint64_t kLayerKeepFrames = 60;

Uint8 Byte(float v) {
    // The negated test also sends NaN to 0, which a plain v <= 0 would let through to the
    // rounding. In between, 0.5 gives 127.5 and rounds to 128.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

SDL_Color ToSdl(const Color& c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Where a picture turned by `turns` quarters about the sprite's pivot lands: the bounds of the
// turned rectangle's corners, in whole pixels, the picture's turned size w x h.
SDL_Rect QuarterTurnedRect(const RenderDevice::Sprite& s, int turns, int w, int h) {
    const float rad = turns * static_cast<float>(M_PI) / 2.0f, cs = std::round(std::cos(rad)), sn = std::round(std::sin(rad));
    const float x0 = -s.pivotX * s.width, y0 = -s.pivotY * s.height;
    float minX = 1e30f, minY = 1e30f;
    for (float lx : {x0, x0 + s.width})
        for (float ly : {y0, y0 + s.height}) {
            minX = std::min(minX, lx * cs - ly * sn);
            minY = std::min(minY, lx * sn + ly * cs);
        }
    return SDL_Rect{static_cast<int>(std::lround(s.pivot.x + minX)), static_cast<int>(std::lround(s.pivot.y + minY)), w, h};
}

// A colour as pixman takes it, multiplied by its alpha.
pixman_color_t Premultiplied(const SDL_Color& k) {
    auto times = [&k](Uint8 v) { return static_cast<uint16_t>((v * k.a + 127) / 255 * 257); };
    return {times(k.r), times(k.g), times(k.b), static_cast<uint16_t>(k.a * 257)};
}

// A plain alpha to composite through, or null for a fully opaque one (no mask needed).
pixman_image_t* AlphaMask(std::uint8_t alpha) {
    if (alpha == 255) return nullptr;
    const pixman_color_t a{0, 0, 0, static_cast<uint16_t>(alpha * 257)};
    return pixman_image_create_solid_fill(&a);
}

// Red ends up in the highest byte and alpha in the lowest: 255, 0, 0, 128 packs to 0xFF000080.
// Opaque white is 0xFFFFFFFF, which DrawSprite uses to mean no tint.
std::uint32_t Pack(const SDL_Color& c) {
    return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
           (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

bool Drawable(float w, float h, const Color& c) {
    // The upper bound keeps the later rounding of sizes to int in range. A NaN alpha fails the
    // comparison and so draws nothing.
    return std::isfinite(w) && std::isfinite(h) && w > 0.0f && h > 0.0f && c.a > 0.0f && w < 1e6f && h < 1e6f;
}

// The modulation stays on the texture after the draw, so a later user of the same texture has to
// set its own.
void Tint(SDL_Texture* t, const Color& c) {
    SDL_Color k = ToSdl(c);
    SDL_SetTextureColorMod(t, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t, k.a);
}

// A phone-shaped window (1080x1920 by default) is taller than most desktop screens: shrink it,
// keeping its shape, to the display's usable area. Virtual drivers have no real screen to fit.
void FitToDisplay(int& w, int& h) {
    // The driver is known only once the video subsystem runs, so Create calls this after starting
    // it. Without a driver the size is left alone.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen") return;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double margin = 0.92;  // leave room for the window's frame
    // For 1080x1920 on a usable area of 1920x1040, the height decides: 1040 * 0.92 / 1920 is about
    // 0.498, giving 538x956. The 1.0 keeps a small window from being enlarged.
    double scale = std::min({1.0, usable.w * margin / w, usable.h * margin / h});
    if (scale >= 1.0) return;
    w = std::max(1, static_cast<int>(w * scale));
    h = std::max(1, static_cast<int>(h * scale));
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Create(const Options& o) {
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
    int w = std::clamp(o.width, 1, 8192), h = std::clamp(o.height, 1, 8192);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (o.offscreen) {
        d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!d->surface_) {
            Log::Error("Render", "cannot make a {}x{} frame: {}", w, h, SDL_GetError());
            return nullptr;
        }
        d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
        d->frame_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, static_cast<uint32_t*>(d->surface_->pixels),
                                             d->surface_->pitch);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error("Render", "cannot start video: {}", SDL_GetError());
            return nullptr;
        }
        d->videoStarted_ = true;
        FitToDisplay(w, h);
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0) | (o.hidden ? SDL_WINDOW_HIDDEN : 0);
        d->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!d->window_) {
            Log::Error("Render", "cannot open a window: {}", SDL_GetError());
            return nullptr;
        }
        // The frame loop paces itself at 60 frames per second, so no vertical sync.
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED);
        if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->renderer_) {
        Log::Error("Render", "cannot make a renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
    d->imageStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    d->fonts_ = std::make_unique<FontLibrary>();
    d->textures_ = std::make_unique<TextureCache>(d->renderer_, d->frame_ != nullptr);
    d->texts_ = std::make_unique<TextCache>(d->renderer_, *d->fonts_, d->frame_ != nullptr);
    return d;
}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures belong to the renderer: drop them before it goes.
    for (auto& [id, l] : layers_) FreeLayer(l);
    for (auto& [id, p] : pictures_) FreePicture(p);
    texts_.reset();
    textures_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (frame_) pixman_image_unref(frame_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (imageStarted_) IMG_Quit();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderDevice::Show() {
    if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN)) SDL_ShowWindow(window_);
}

// Measured in output pixels, which on a high-density screen can exceed the window's size in
// points. The result stays 0 if SDL cannot tell.
int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderDevice::BeginFrame(const Color& clear, bool clearScreen) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    drawnSinceBegin_ = false;
    // The clear waits for the first draw: a backdrop that covers the screen opaquely makes it
    // needless (on the software renderer a clear costs as much as a full-screen copy).
    SDL_Color c = ToSdl(clear);
    clearPending_ = clearScreen;
    clearColor_ = (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

void SdlRenderDevice::BeforeDraw(const SDL_Rect* cover) {
    if (!clearPending_) return;
    clearPending_ = false;
    if (cover && !clipped_ && !onLayer_ && cover->x <= 0 && cover->y <= 0 && cover->x + cover->w >= width() &&
        cover->y + cover->h >= height())
        return;
    if (frame_ && !onLayer_) {
        // The offscreen frame is cleared by pixman: a plain fill of memory, about a third of
        // the software renderer's clear.
        SDL_RenderFlush(renderer_);
        const pixman_color_t colour{static_cast<uint16_t>(((clearColor_ >> 16) & 255) * 257),
                                    static_cast<uint16_t>(((clearColor_ >> 8) & 255) * 257),
                                    static_cast<uint16_t>((clearColor_ & 255) * 257), 0xFFFF};
        const pixman_box32_t all{0, 0, surface_->w, surface_->h};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, frame_, &colour, 1, &all);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, (clearColor_ >> 16) & 255, (clearColor_ >> 8) & 255, clearColor_ & 255, 255);
    SDL_RenderClear(renderer_);
}

bool SdlRenderDevice::MayShow(const Sprite& s) const {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    if (std::fmod(s.angle, 360.0f) == 0.0f) {
        x0 = s.pivot.x - s.pivotX * s.width;
        y0 = s.pivot.y - s.pivotY * s.height;
        x1 = x0 + s.width;
        y1 = y0 + s.height;
    } else {
        // Turned: the circle about the pivot that holds every corner.
        const float dx = std::max(s.pivotX, 1.0f - s.pivotX) * s.width, dy = std::max(s.pivotY, 1.0f - s.pivotY) * s.height;
        const float r = std::sqrt(dx * dx + dy * dy);
        x0 = s.pivot.x - r;
        y0 = s.pivot.y - r;
        x1 = s.pivot.x + r;
        y1 = s.pivot.y + r;
    }
    float left = 0.0f, top = 0.0f;
    float right = static_cast<float>(drawingPicture_ ? drawingPicture_->width : width());
    float bottom = static_cast<float>(drawingPicture_ ? drawingPicture_->height : height());
    if (clipped_) {
        left = std::max(left, static_cast<float>(clipRect_[0]));
        top = std::max(top, static_cast<float>(clipRect_[1]));
        right = std::min(right, static_cast<float>(clipRect_[0] + clipRect_[2]));
        bottom = std::min(bottom, static_cast<float>(clipRect_[1] + clipRect_[3]));
    }
    // A pixel of margin for the rounding of whole-pixel copies.
    return x1 > left - 1.0f && x0 < right + 1.0f && y1 > top - 1.0f && y0 < bottom + 1.0f;
}

void SdlRenderDevice::CopyUpright(const TextureCache::Entry& e, const SDL_Rect& dst, std::uint8_t alpha) {
    SDL_SetTextureColorMod(e.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e.texture, alpha);
    const bool opaque = e.opaque && alpha == 255;
    BeforeDraw(opaque ? &dst : nullptr);
    // Worth splitting only when the opaque band is most of the picture.
    const int band = e.opaqueBottom - e.opaqueTop;
    if (opaque || alpha < 255 || band * 2 < e.height) {
        SDL_SetTextureBlendMode(e.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
        return;
    }
    const SDL_Rect top{0, 0, e.width, e.opaqueTop}, middle{0, e.opaqueTop, e.width, band};
    const SDL_Rect bottom{0, e.opaqueBottom, e.width, e.height - e.opaqueBottom};
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    for (const SDL_Rect& part : {top, bottom}) {
        if (part.h <= 0) continue;
        const SDL_Rect to{dst.x, dst.y + part.y, part.w, part.h};
        SDL_RenderCopy(renderer_, e.texture, &part, &to);
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect to{dst.x, dst.y + middle.y, middle.w, middle.h};
    SDL_RenderCopy(renderer_, e.texture, &middle, &to);
}

void SdlRenderDevice::CompositeInFrame(pixman_image* image, pixman_image* mask, SDL_Rect src, SDL_Rect dst) {
    SDL_Rect to = dst;
    if (!CutToFrame(src, to)) return;
    SDL_RenderFlush(renderer_);  // what the renderer has queued lies below
    pixman_image_composite32(PIXMAN_OP_OVER, image, mask, frame_, src.x, src.y, src.x, src.y, to.x, to.y, to.w, to.h);
}

bool SdlRenderDevice::CutToFrame(SDL_Rect& src, SDL_Rect& dst) const {
    int x0 = 0, y0 = 0, x1 = surface_->w, y1 = surface_->h;
    if (clipped_) {
        x0 = std::max(x0, clipRect_[0]);
        y0 = std::max(y0, clipRect_[1]);
        x1 = std::min(x1, clipRect_[0] + clipRect_[2]);
        y1 = std::min(y1, clipRect_[1] + clipRect_[3]);
    }
    const int dx0 = std::max(dst.x, x0), dy0 = std::max(dst.y, y0);
    const int dx1 = std::min(dst.x + dst.w, x1), dy1 = std::min(dst.y + dst.h, y1);
    if (dx0 >= dx1 || dy0 >= dy1) return false;
    src.x += dx0 - dst.x;
    src.y += dy0 - dst.y;
    src.w = dx1 - dx0;
    src.h = dy1 - dy0;
    dst = {dx0, dy0, dx1 - dx0, dy1 - dy0};
    return true;
}

void SdlRenderDevice::CompositeInFrame(pixman_image* image, bool opaque, SDL_Rect src, SDL_Rect dst, std::uint8_t alpha) {
    // Cut to the screen (and the clip), moving the source along.
    if (!CutToFrame(src, dst)) return;
    SDL_RenderFlush(renderer_);  // what the renderer has queued lies below
    if (opaque && alpha == 255) {
        pixman_image_composite32(PIXMAN_OP_SRC, image, nullptr, frame_, src.x, src.y, 0, 0, dst.x, dst.y, dst.w, dst.h);
        return;
    }
    pixman_image_t* mask = AlphaMask(alpha);
    pixman_image_composite32(PIXMAN_OP_OVER, image, mask, frame_, src.x, src.y, 0, 0, dst.x, dst.y, dst.w, dst.h);
    if (mask) pixman_image_unref(mask);
}

bool SdlRenderDevice::DrawInFrame(const Sprite& s, bool whole, float fullW, float fullH) {
    const SDL_Color col = ToSdl(s.color);
    const std::uint32_t rgb = (static_cast<std::uint32_t>(col.r) << 16) | (static_cast<std::uint32_t>(col.g) << 8) | col.b;
    const bool turned = std::fmod(s.angle, 360.0f) != 0.0f;
    if (!turned && !s.flipX && !s.flipY) {
        const int w = static_cast<int>(std::lround(fullW)), h = static_cast<int>(std::lround(fullH));
        SDL_Rect src{0, 0, w, h};
        if (!whole)
            src = {static_cast<int>(std::lround(s.source.x * w)), static_cast<int>(std::lround(s.source.y * h)),
                   std::max(1, static_cast<int>(std::lround(s.source.width * w))),
                   std::max(1, static_cast<int>(std::lround(s.source.height * h)))};
        // Whole pixels, copied 1:1, as the texture path places them.
        SDL_Rect dst{static_cast<int>(std::lround(s.pivot.x - s.pivotX * s.width)),
                     static_cast<int>(std::lround(s.pivot.y - s.pivotY * s.height)),
                     std::max(1, static_cast<int>(std::lround(s.width))), std::max(1, static_cast<int>(std::lround(s.height)))};
        if (std::abs(dst.w - src.w) > 1 || std::abs(dst.h - src.h) > 1) return false;
        dst.w = src.w;
        dst.h = src.h;
        // A colour fading this frame: the picture made white, its colour applied to this copy.
        const bool recolour = rgb != 0xFFFFFFu && textures_->Recolouring(s.picture, w, h, rgb);
        const std::uint32_t made = recolour ? 0xFFFFFFu : rgb;
        const TextureCache::Entry e = whole ? textures_->GetImageOrStep(s.picture, w, h, made) : textures_->GetImage(s.picture, w, h, made);
        if (!e.image) return false;
        pixman_image_t* image = recolour ? Tinted(e.image, col) : pixman_image_ref(e.image);
        if (!image) return false;
        if (e.nearStep) {
            // A size that keeps changing (a zooming camera): its size step copied 1:1 about the
            // same pivot.
            const SDL_Rect at{static_cast<int>(std::lround(s.pivot.x - s.pivotX * e.width)),
                              static_cast<int>(std::lround(s.pivot.y - s.pivotY * e.height)), e.width, e.height};
            BeforeDraw(e.opaque && col.a == 255 ? &at : nullptr);
            CompositeInFrame(image, e.opaque, SDL_Rect{0, 0, e.width, e.height}, at, col.a);
        } else if (e.width != w || e.height != h) {
            // Growing (or shrinking) this frame: its size step, stretched to its place.
            BeforeDraw();
            SDL_RenderFlush(renderer_);
            pixman_image_t* mask = AlphaMask(col.a);
            StretchInFrame(image, SDL_Rect{0, 0, e.width, e.height}, dst, mask);
            if (mask) pixman_image_unref(mask);
        } else {
            const bool covers = e.opaque && col.a == 255 && whole;
            BeforeDraw(covers ? &dst : nullptr);
            CompositeInFrame(image, e.opaque, src, dst, col.a);
        }
        pixman_image_unref(image);
        return true;
    }
    const float quarters = s.angle / 90.0f;
    if (!whole) return false;
    if (std::fabs(quarters - std::round(quarters)) >= 1e-4f) return TurnedInFrame(s, col, rgb);
    const int turns = ((static_cast<int>(std::lround(quarters)) % 4) + 4) % 4;
    const int orientation = (s.flipX ? 1 : 0) | (s.flipY ? 2 : 0) | (turns << 2);
    const int w = static_cast<int>(std::lround(s.width)), h = static_cast<int>(std::lround(s.height));
    const TextureCache::Entry e = textures_->GetImageNear(s.picture, w, h, rgb, orientation);
    if (!e.image) return false;
    // Made at a size step: placed as a sprite of that size would be.
    Sprite made = s;
    if ((turns % 2 ? e.height : e.width) != w || (turns % 2 ? e.width : e.height) != h) {
        made.width = static_cast<float>(turns % 2 ? e.height : e.width);
        made.height = static_cast<float>(turns % 2 ? e.width : e.height);
    }
    const SDL_Rect dst = QuarterTurnedRect(made, turns, e.width, e.height);
    BeforeDraw(e.opaque && col.a == 255 ? &dst : nullptr);
    CompositeInFrame(e.image, e.opaque, SDL_Rect{0, 0, e.width, e.height}, dst, col.a);
    return true;
}

bool SdlRenderDevice::TurnedInFrame(const Sprite& s, const SDL_Color& col, std::uint32_t rgb) {
    const int w = std::max(1, static_cast<int>(std::lround(s.width))), h = std::max(1, static_cast<int>(std::lround(s.height)));
    const bool recolour = rgb != 0xFFFFFFu && textures_->Recolouring(s.picture, w, h, rgb);
    const TextureCache::Entry e = textures_->GetImageOrStep(s.picture, w, h, recolour ? 0xFFFFFFu : rgb);
    if (!e.image) return false;
    pixman_image_t* image = recolour ? Tinted(e.image, col) : pixman_image_ref(e.image);
    if (!image) return false;
    // At its own size each frame pixel takes the picture's pixel it falls on, as the renderer's
    // turned copies did, at half the cost of smoothing; shrunk from its size bucket while it
    // grows, it is smoothed.
    TurnedImageInFrame(image, e.width, e.height, s, col.a, /*pixelForPixel=*/e.width == w && e.height == h);
    pixman_image_unref(image);
    return true;
}

void SdlRenderDevice::TurnedImageInFrame(pixman_image* image, int imageW, int imageH, const Sprite& s, std::uint8_t alpha,
                                         bool pixelForPixel) {
    if (imageW <= 0 || imageH <= 0 || !(s.width > 0.0f) || !(s.height > 0.0f)) return;
    const double rad = s.angle * M_PI / 180.0, cs = std::cos(rad), sn = std::sin(rad);
    const double x0 = -s.pivotX * s.width, y0 = -s.pivotY * s.height;
    // The turned corners on the screen, in order round the rectangle.
    double cx[4], cy[4];
    const double lx[4] = {x0, x0 + s.width, x0 + s.width, x0}, ly[4] = {y0, y0, y0 + s.height, y0 + s.height};
    for (int i = 0; i < 4; ++i) {
        cx[i] = s.pivot.x + lx[i] * cs - ly[i] * sn;
        cy[i] = s.pivot.y + lx[i] * sn + ly[i] * cs;
    }
    // Each frame pixel's centre taken back to the picture: turned back about the pivot, then
    // scaled from the drawn size to the image's (and mirrored).
    const double kx = imageW / static_cast<double>(s.width), ky = imageH / static_cast<double>(s.height);
    double a = cs * kx, b = sn * kx, c = kx * (-cs * s.pivot.x - sn * s.pivot.y - x0);
    double d = -sn * ky, f = cs * ky, g = ky * (sn * s.pivot.x - cs * s.pivot.y - y0);
    if (s.flipX) {
        a = -a, b = -b, c = imageW - c;
    }
    if (s.flipY) {
        d = -d, f = -f, g = imageH - g;
    }
    pixman_transform_t back;
    pixman_transform_init_identity(&back);
    back.matrix[0][0] = pixman_double_to_fixed(a);
    back.matrix[0][1] = pixman_double_to_fixed(b);
    back.matrix[0][2] = pixman_double_to_fixed(c);
    back.matrix[1][0] = pixman_double_to_fixed(d);
    back.matrix[1][1] = pixman_double_to_fixed(f);
    back.matrix[1][2] = pixman_double_to_fixed(g);
    // A view of its own, so the cached image keeps no transform.
    pixman_image_t* view = pixman_image_create_bits(PIXMAN_a8r8g8b8, imageW, imageH, pixman_image_get_data(image),
                                                    pixman_image_get_stride(image));
    if (!view) return;
    pixman_image_set_transform(view, &back);
    pixman_image_set_filter(view, pixelForPixel ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    BeforeDraw();
    SDL_RenderFlush(renderer_);  // what the renderer has queued lies below
    pixman_image_t* mask = AlphaMask(alpha);
    // In bands of rows, each only as wide as the turned rectangle is there (a long path at a
    // slant covers a small part of its bounds), a pixel wider for the smoothing.
    const double top = std::min({cy[0], cy[1], cy[2], cy[3]}), bottom = std::max({cy[0], cy[1], cy[2], cy[3]});
    constexpr int kBand = 16;
    for (int y = static_cast<int>(std::floor(top)) - 1; y < static_cast<int>(std::ceil(bottom)) + 1; y += kBand) {
        const double b0 = y - 1.0, b1 = y + kBand + 1.0;
        double left = 1e30, right = -1e30;
        for (int i = 0; i < 4; ++i) {
            // The edge from corner i to the next, cut to the band's rows.
            const int j = (i + 1) % 4;
            const double ya = cy[i], yb = cy[j];
            const double lo = std::max(std::min(ya, yb), b0), hi = std::min(std::max(ya, yb), b1);
            if (lo > hi) continue;
            for (double at : {lo, hi}) {
                const double t = yb != ya ? (at - ya) / (yb - ya) : 0.0;
                const double x = cx[i] + (cx[j] - cx[i]) * std::clamp(t, 0.0, 1.0);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        SDL_Rect to{static_cast<int>(std::floor(left)) - 1, y, 0, kBand};
        to.w = static_cast<int>(std::ceil(right)) + 1 - to.x;
        SDL_Rect from = to;
        if (!CutToFrame(from, to)) continue;
        pixman_image_composite32(PIXMAN_OP_OVER, view, mask, frame_, to.x, to.y, 0, 0, to.x, to.y, to.w, to.h);
    }
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(view);
}

void SdlRenderDevice::DrawSprite(const Sprite& s) {
    if (!Drawable(s.width, s.height, s.color) || !MayShow(s)) return;
    Touch(SpriteBounds(s));
    bool whole = s.source.x == 0.0f && s.source.y == 0.0f && s.source.width == 1.0f && s.source.height == 1.0f;
    if (!whole && !(s.source.width > 0.0f && s.source.height > 0.0f)) return;
    // A picture of one colour, upright (or turned by half turns): a filled rectangle.
    std::uint32_t solid = 0;
    if (std::fmod(s.angle, 180.0f) == 0.0f && textures_->SolidColour(s.picture, solid)) {
        const float x = s.pivot.x - (s.angle == 0.0f ? s.pivotX : 1.0f - s.pivotX) * s.width;
        const float y = s.pivot.y - (s.angle == 0.0f ? s.pivotY : 1.0f - s.pivotY) * s.height;
        const Color c(s.color.r * ((solid >> 16) & 255) / 255.0f, s.color.g * ((solid >> 8) & 255) / 255.0f,
                      s.color.b * (solid & 255) / 255.0f, s.color.a);
        // Whole pixels, as a copy of the picture would cover them.
        const float x0 = std::round(x), y0 = std::round(y);
        FillRect(Rect(x0, y0, std::max(1.0f, std::round(s.width)), std::max(1.0f, std::round(s.height))), c);
        return;
    }
    // A part of a picture is rasterised for the size the whole picture would have.
    float fullW = whole ? s.width : s.width / s.source.width;
    float fullH = whole ? s.height : s.height / s.source.height;
    SDL_Color col = ToSdl(s.color);
    // The tint is baked into a texture of its own (while it fades, its colour alone).
    const std::uint32_t tint = Pack(col);
    bool turned = std::fmod(s.angle, 360.0f) != 0.0f;
    // On the offscreen frame upright copies (quarter turns and mirrors too) are composited by
    // pixman from premultiplied pixels, several times faster than the software renderer's
    // blends; a fading picture keeps its one image and takes its alpha per copy.
    if (frame_ && !onLayer_ && DrawInFrame(s, whole, fullW, fullH)) return;
    // Quarter turns and mirrors (most paths and arrows of a flowchart) are baked into a
    // texture of their own and copied upright.
    float quarters = s.angle / 90.0f;
    if ((turned || s.flipX || s.flipY) && whole && std::fabs(quarters - std::round(quarters)) < 1e-4f) {
        int turns = ((static_cast<int>(std::lround(quarters)) % 4) + 4) % 4;
        int orientation = (s.flipX ? 1 : 0) | (s.flipY ? 2 : 0) | (turns << 2);
        int w = static_cast<int>(std::lround(s.width)), h = static_cast<int>(std::lround(s.height));
        auto e = textures_->GetExactTinted(s.picture, w, h, tint, orientation);
        // Usable when its colour is the tint's: baked in, or white all along.
        if (e.texture && (e.baked || (tint | 0xFFu) == 0xFFFFFFFFu)) {
            const SDL_Rect dst = QuarterTurnedRect(s, turns, e.width, e.height);
            CopyUpright(e, dst, e.alphaBaked ? 255 : col.a);
            return;
        }
    }
    // Upright copies take the tint baked in; turned ones tint through their vertices.
    std::uint32_t rgba = turned ? 0xFFFFFFFFu : tint;
    auto e = textures_->GetExactTinted(s.picture, static_cast<int>(std::lround(fullW)), static_cast<int>(std::lround(fullH)), rgba);
    if (!e.texture) return;
    if (e.baked) col = SDL_Color{255, 255, 255, col.a};
    // Only an alpha that was asked for can have been baked (turned copies ask for none).
    if (e.alphaBaked && rgba == tint) col.a = 255;
    SDL_Rect src{0, 0, e.width, e.height};
    if (!whole)
        src = {static_cast<int>(std::lround(s.source.x * e.width)), static_cast<int>(std::lround(s.source.y * e.height)),
               std::max(1, static_cast<int>(std::lround(s.source.width * e.width))),
               std::max(1, static_cast<int>(std::lround(s.source.height * e.height)))};
    if (!turned && !s.flipX && !s.flipY) {
        // Whole pixels, so that a texture of the drawn size is copied 1:1 (no resampling).
        SDL_Rect dst{static_cast<int>(std::lround(s.pivot.x - s.pivotX * s.width)),
                     static_cast<int>(std::lround(s.pivot.y - s.pivotY * s.height)),
                     std::max(1, static_cast<int>(std::lround(s.width))), std::max(1, static_cast<int>(std::lround(s.height)))};
        if (std::abs(dst.w - src.w) <= 1 && std::abs(dst.h - src.h) <= 1) {
            dst.w = src.w;
            dst.h = src.h;
        }
        if (whole && dst.w == e.width && dst.h == e.height && col.r == 255 && col.g == 255 && col.b == 255) {
            CopyUpright(e, dst, col.a);
            return;
        }
        const bool opaque = e.opaque && col.a == 255;
        BeforeDraw(opaque && src.w == e.width && src.h == e.height ? &dst : nullptr);
        SDL_SetTextureColorMod(e.texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(e.texture, col.a);
        SDL_SetTextureBlendMode(e.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, e.texture, &src, &dst);
        return;
    }
    BeforeDraw();
    // Turned or mirrored: two textured triangles (the software renderer's rotated copy would
    // build a new surface for every draw).
    float rad = s.angle * static_cast<float>(M_PI) / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    float x0 = -s.pivotX * s.width, y0 = -s.pivotY * s.height, x1 = x0 + s.width, y1 = y0 + s.height;
    float u0 = static_cast<float>(src.x) / e.width, v0 = static_cast<float>(src.y) / e.height;
    float u1 = static_cast<float>(src.x + src.w) / e.width, v1 = static_cast<float>(src.y + src.h) / e.height;
    if (s.flipX) std::swap(u0, u1);
    if (s.flipY) std::swap(v0, v1);
    const float lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {s.pivot.x + lx[i] * cs - ly[i] * sn, s.pivot.y + lx[i] * sn + ly[i] * cs};
        v[i].color = col;
        v[i].tex_coord = {us[i], vs[i]};
    }
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(e.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e.texture, 255);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, e.texture, v, 4, quad, 6);
}

bool SdlRenderDevice::ScaledPiecesInFrame(std::string_view picture, int width, int height, const SDL_Color& col, const int sx[4],
                                         const int sy[4], const int dx[4], const int dy[4], bool centre, int orientation) {
    const std::uint32_t rgb = (static_cast<std::uint32_t>(col.r) << 16) | (static_cast<std::uint32_t>(col.g) << 8) | col.b;
    const TextureCache::Entry img = textures_->GetStepImage(picture, width, height, rgb, orientation);
    const bool odd = (orientation >> 2) & 1;
    if (!img.image || img.width != (odd ? height : width) || img.height != (odd ? width : height)) return false;
    pixman_image_t* mask = AlphaMask(col.a);
    SDL_RenderFlush(renderer_);  // what the renderer has queued lies below
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (!centre && i == 1 && j == 1) continue;
            const SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            SDL_Rect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            std::uint32_t pixel = 0;
            if (i == 1 && j == 1 && UniformPart(img.image, src, pixel)) {
                // A middle of one colour (a panel's), the largest piece: a fill stretches it
                // to the same pixels for a fraction of the smoothing's cost.
                SDL_Rect whole = dst;
                if (dst.w <= 0 || dst.h <= 0 || !CutToFrame(whole, dst)) continue;
                auto channel = [&](int shift) {
                    return static_cast<uint16_t>(((pixel >> shift) & 255u) * col.a / 255u * 257u);
                };
                const pixman_color_t colour{channel(16), channel(8), channel(0), channel(24)};
                const pixman_box32_t box{dst.x, dst.y, dst.x + dst.w, dst.y + dst.h};
                pixman_image_fill_boxes(colour.alpha == 0xFFFF ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, frame_, &colour, 1, &box);
                continue;
            }
            StretchInFrame(img.image, src, dst, mask);
        }
    if (mask) pixman_image_unref(mask);
    return true;
}

void SdlRenderDevice::StretchedMaskInFrame(pixman_image* image, pixman_image* mask, const SDL_Rect& dst) {
    SDL_Rect at{0, 0, dst.w, dst.h}, to = dst;
    if (!CutToFrame(at, to)) return;
    const int mw = pixman_image_get_width(mask), mh = pixman_image_get_height(mask);
    // A view of the mask of its own, so the cached one keeps no transform.
    pixman_image_t* view = pixman_image_create_bits(pixman_image_get_format(mask), mw, mh, pixman_image_get_data(mask),
                                                    pixman_image_get_stride(mask));
    if (!view) return;
    pixman_transform_t scale;
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(static_cast<double>(mw) / dst.w),
                                pixman_double_to_fixed(static_cast<double>(mh) / dst.h));
    pixman_image_set_transform(view, &scale);
    pixman_image_set_filter(view, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    SDL_RenderFlush(renderer_);  // what the renderer has queued lies below
    pixman_image_composite32(PIXMAN_OP_OVER, image, view, frame_, 0, 0, at.x, at.y, to.x, to.y, to.w, to.h);
    pixman_image_unref(view);
}

pixman_image* SdlRenderDevice::Tinted(pixman_image* image, const SDL_Color& col) {
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    tintPixels_.resize(static_cast<size_t>(w) * h);
    pixman_image_t* out = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, tintPixels_.data(), w * 4);
    if (!out) return nullptr;
    // Each colour channel times the tint's (premultiplied pixels stay premultiplied).
    const pixman_color_t tint{static_cast<uint16_t>(col.r * 257), static_cast<uint16_t>(col.g * 257),
                              static_cast<uint16_t>(col.b * 257), 0xFFFF};
    pixman_image_t* mask = pixman_image_create_solid_fill(&tint);
    if (!mask) {
        pixman_image_unref(out);
        return nullptr;
    }
    pixman_image_set_component_alpha(mask, 1);
    pixman_image_composite32(PIXMAN_OP_SRC, image, mask, out, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_unref(mask);
    return out;
}

bool SdlRenderDevice::UniformPart(pixman_image* image, const SDL_Rect& part, std::uint32_t& pixel) {
    if (part.w <= 0 || part.h <= 0) return false;
    const auto* data = pixman_image_get_data(image);
    const int stride = pixman_image_get_stride(image) / 4;
    pixel = data[static_cast<size_t>(part.y) * stride + part.x];
    for (int y = part.y; y < part.y + part.h; ++y) {
        const auto* row = data + static_cast<size_t>(y) * stride;
        for (int x = part.x; x < part.x + part.w; ++x)
            if (row[x] != pixel) return false;
    }
    return true;
}

void SdlRenderDevice::StretchInFrame(pixman_image* image, const SDL_Rect& src, const SDL_Rect& dst, pixman_image* mask) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // `at`: where in the stretched part the visible part starts; `to`: that part.
    SDL_Rect at{0, 0, dst.w, dst.h}, to = dst;
    if (!CutToFrame(at, to)) return;
    // The part alone, stretched to its place; its edges repeat outwards, so the smoothing
    // never takes in what lies next to it in the image.
    auto* data = pixman_image_get_data(image);
    const int stride = pixman_image_get_stride(image);
    pixman_image_t* part = pixman_image_create_bits(PIXMAN_a8r8g8b8, src.w, src.h,
                                                    data + static_cast<size_t>(src.y) * (stride / 4) + src.x, stride);
    if (!part) return;
    pixman_transform_t scale;
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(static_cast<double>(src.w) / dst.w),
                                pixman_double_to_fixed(static_cast<double>(src.h) / dst.h));
    pixman_image_set_transform(part, &scale);
    pixman_image_set_filter(part, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(part, PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_OVER, part, mask, frame_, at.x, at.y, 0, 0, to.x, to.y, to.w, to.h);
    pixman_image_unref(part);
}

void SdlRenderDevice::DrawSliced(const Sliced& sl) {
    const Sprite& s = sl.sprite;
    if (!Drawable(s.width, s.height, s.color) || !MayShow(s)) return;
    Touch(SpriteBounds(s));
    BeforeDraw();
    Vector3 natural = textures_->NaturalSize(s.picture);
    if (natural.x <= 0.0f || natural.y <= 0.0f) return;
    float scale = std::isfinite(sl.borderScale) && sl.borderScale > 0.0f ? sl.borderScale : 1.0f;
    auto e = textures_->Get(s.picture, std::max(natural.x, natural.y) * scale);
    if (!e.texture) return;
    // Texture pixels per picture pixel (the bucket is rarely exactly the asked scale).
    float tx = e.width / natural.x, ty = e.height / natural.y;
    float bl = std::max(0.0f, sl.borderLeft), br = std::max(0.0f, sl.borderRight);
    float bt = std::max(0.0f, sl.borderTop), bb = std::max(0.0f, sl.borderBottom);
    // Screen sizes of the borders; when the rectangle is smaller than both borders together
    // they shrink in proportion, as the corners must never overlap.
    float sl_ = bl * scale, sr = br * scale, st = bt * scale, sb = bb * scale;
    if (sl_ + sr > s.width && sl_ + sr > 0.0f) {
        float k = s.width / (sl_ + sr);
        sl_ *= k;
        sr *= k;
    }
    if (st + sb > s.height && st + sb > 0.0f) {
        float k = s.height / (st + sb);
        st *= k;
        sb *= k;
    }
    const float xs[4] = {0.0f, sl_, s.width - sr, s.width};
    const float ys[4] = {0.0f, st, s.height - sb, s.height};
    const float us[4] = {0.0f, bl * tx / e.width, (natural.x - br) * tx / e.width, 1.0f};
    const float vs[4] = {0.0f, bt * ty / e.height, (natural.y - bb) * ty / e.height, 1.0f};
    SDL_Color col = ToSdl(s.color);
    if (std::fmod(s.angle, 360.0f) == 0.0f && !s.flipX && !s.flipY) {
        int w = std::max(1, static_cast<int>(std::lround(s.width))), h = std::max(1, static_cast<int>(std::lround(s.height)));
        int x0 = static_cast<int>(std::lround(s.pivot.x - s.pivotX * s.width)), y0 = static_cast<int>(std::lround(s.pivot.y - s.pivotY * s.height));
        const float border[4] = {bl, bt, br, bb};
        // A frame (nothing inside its borders) is its eight border pieces: composing it would
        // only make a large, mostly clear texture to blend.
        const bool centre = sl.fillCenter && !textures_->ClearCentre(s.picture, border);
        const int l = static_cast<int>(std::lround(xs[1])), r = w - static_cast<int>(std::lround(xs[2]));
        const int t = static_cast<int>(std::lround(ys[1])), b = h - static_cast<int>(std::lround(ys[2]));
        // A frame's four border strips (its clear middle is never blended).
        const SDL_Rect strips[4] = {{0, 0, w, t}, {0, h - b, w, b}, {0, t, l, h - t - b}, {w - r, t, r, h - t - b}};
        // On the offscreen frame: composed once in memory and composited by pixman; when no
        // composed one can be had (a window growing as it opens asks for a new size every
        // frame), its nine pieces are stretched by pixman from the picture's size step.
        const bool inFrame = frame_ && !onLayer_;
        if (inFrame) {
            // A panel growing every frame is cheaper as pieces than composed anew at every size.
            const bool growing = textures_->SlicedResizing(s.picture, w, h);
            auto m = textures_->GetSliced(s.picture, w, h, border, scale, Pack(col), /*steadyOnly=*/!centre || growing,
                                          /*inMemory=*/true);
            if (m.image && m.width == w && m.height == h) {
                if (centre) {
                    CompositeInFrame(m.image, m.opaque, SDL_Rect{0, 0, w, h}, SDL_Rect{x0, y0, w, h}, col.a);
                    return;
                }
                for (const SDL_Rect& part : strips)
                    if (part.w > 0 && part.h > 0)
                        CompositeInFrame(m.image, false, part, SDL_Rect{x0 + part.x, y0 + part.y, part.w, part.h}, col.a);
                return;
            }
        }
        if (!centre && !inFrame) {
            // A frame that holds its size: composed once, and only its four border strips
            // copied 1:1 (the clear middle is never blended).
            auto c = textures_->GetSliced(s.picture, w, h, border, scale, Pack(col), /*steadyOnly=*/true);
            if (c.texture && (c.baked || (col.r == 255 && col.g == 255 && col.b == 255))) {
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, c.alphaBaked ? 255 : col.a);
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                for (const SDL_Rect& part : strips) {
                    if (part.w <= 0 || part.h <= 0) continue;
                    const SDL_Rect to{x0 + part.x, y0 + part.y, part.w, part.h};
                    SDL_RenderCopy(renderer_, c.texture, &part, &to);
                }
                return;
            }
        }
        if (centre && !inFrame) {
            // Composed once at this size with the tint's colour baked in: one fast copy a frame.
            auto c = textures_->GetSliced(s.picture, w, h, border, scale, Pack(col));
            if (c.texture) {
                SDL_Rect dst{x0, y0, c.width, c.height};
                const Uint8 alpha = c.alphaBaked ? 255 : col.a;
                if (c.baked || (col.r == 255 && col.g == 255 && col.b == 255)) {
                    CopyUpright(c, dst, alpha);
                    return;
                }
                SDL_SetTextureColorMod(c.texture, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(c.texture, alpha);
                SDL_SetTextureBlendMode(c.texture, c.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(renderer_, c.texture, nullptr, &dst);
                return;
            }
        }
        // Upright: nine plain copies on whole pixels (corners 1:1), cheaper than triangles.
        float left = std::round(s.pivot.x - s.pivotX * s.width), top = std::round(s.pivot.y - s.pivotY * s.height);
        int dx[4], dy[4], sx[4], sy[4];
        for (int i = 0; i < 4; ++i) {
            dx[i] = static_cast<int>(std::lround(left + xs[i]));
            dy[i] = static_cast<int>(std::lround(top + ys[i]));
            sx[i] = static_cast<int>(std::lround(us[i] * e.width));
            sy[i] = static_cast<int>(std::lround(vs[i] * e.height));
        }
        if (frame_ && !onLayer_ && ScaledPiecesInFrame(s.picture, e.width, e.height, col, sx, sy, dx, dy, centre)) return;
        Tint(e.texture, s.color);
        SDL_SetTextureBlendMode(e.texture, e.opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (!centre && i == 1 && j == 1) continue;
                SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                SDL_Rect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
                SDL_RenderCopy(renderer_, e.texture, &src, &dst);
            }
        return;
    }
    const float quarters = s.angle / 90.0f;
    if (frame_ && !onLayer_ && std::fabs(quarters - std::round(quarters)) < 1e-4f) {
        // Turned by quarters (a path going up or back) or mirrored: the nine pieces of the
        // picture turned the same way, its borders going round with it, each stretched straight
        // into the frame as an upright one's are.
        const int turns = ((static_cast<int>(std::lround(quarters)) % 4) + 4) % 4;
        const int orientation = (s.flipX ? 1 : 0) | (s.flipY ? 2 : 0) | (turns << 2);
        const bool odd = turns % 2 == 1;
        // Borders in picture pixels (left, top, right, bottom): mirrored, then turned clockwise
        // (the left border comes to the top).
        float b[4] = {s.flipX ? br : bl, s.flipY ? bb : bt, s.flipX ? bl : br, s.flipY ? bt : bb};
        for (int i = 0; i < turns; ++i) {
            const float left = b[3];
            b[3] = b[2];
            b[2] = b[1];
            b[1] = b[0];
            b[0] = left;
        }
        const float width = odd ? s.height : s.width, height = odd ? s.width : s.height;  // on the screen
        const float nw = odd ? natural.y : natural.x, nh = odd ? natural.x : natural.y;
        const int iw = odd ? e.height : e.width, ih = odd ? e.width : e.height;  // the turned step's size
        float l = b[0] * scale, t = b[1] * scale, r = b[2] * scale, d = b[3] * scale;
        if (l + r > width && l + r > 0.0f) {
            const float k = width / (l + r);
            l *= k;
            r *= k;
        }
        if (t + d > height && t + d > 0.0f) {
            const float k = height / (t + d);
            t *= k;
            d *= k;
        }
        // The turned rectangle's top left on the screen; its edges fall on whole pixels as the
        // renderer's triangles put them (rounded down), so a path looks as it did drawn so.
        float left = 1e30f, top = 1e30f;
        const float rad = turns * static_cast<float>(M_PI) / 2.0f, cs = std::round(std::cos(rad)), sn = std::round(std::sin(rad));
        for (float lx : {-s.pivotX * s.width, (1.0f - s.pivotX) * s.width})
            for (float ly : {-s.pivotY * s.height, (1.0f - s.pivotY) * s.height}) {
                left = std::min(left, s.pivot.x + lx * cs - ly * sn);
                top = std::min(top, s.pivot.y + lx * sn + ly * cs);
            }
        const float px[4] = {0.0f, l, width - r, width}, py[4] = {0.0f, t, height - d, height};
        const float qx[4] = {0.0f, b[0] * iw / nw, iw - b[2] * iw / nw, static_cast<float>(iw)};
        const float qy[4] = {0.0f, b[1] * ih / nh, ih - b[3] * ih / nh, static_cast<float>(ih)};
        int dx[4], dy[4], sx[4], sy[4];
        for (int i = 0; i < 4; ++i) {
            dx[i] = static_cast<int>(std::floor(left + px[i]));
            dy[i] = static_cast<int>(std::floor(top + py[i]));
            sx[i] = static_cast<int>(std::lround(qx[i]));
            sy[i] = static_cast<int>(std::lround(qy[i]));
        }
        const float border[4] = {bl, bt, br, bb};
        const bool centre = sl.fillCenter && !textures_->ClearCentre(s.picture, border);
        if (ScaledPiecesInFrame(s.picture, e.width, e.height, col, sx, sy, dx, dy, centre, orientation)) return;
    } else if (frame_ && !onLayer_) {
        // Turned freely (a path at a slant): composed upright once its size holds, then turned
        // and smoothed straight into the frame.
        const int w = std::max(1, static_cast<int>(std::lround(s.width))), h = std::max(1, static_cast<int>(std::lround(s.height)));
        const float border[4] = {bl, bt, br, bb};
        const auto m = textures_->GetSliced(s.picture, w, h, border, scale, Pack(col), /*steadyOnly=*/true, /*inMemory=*/true);
        if (m.image && m.width == w && m.height == h) {
            TurnedImageInFrame(m.image, w, h, s, col.a);
            return;
        }
    }
    float rad = s.angle * static_cast<float>(M_PI) / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    float ox = s.pivotX * s.width, oy = s.pivotY * s.height;
    SDL_Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            float lx = (s.flipX ? s.width - xs[i] : xs[i]) - ox;
            float ly = (s.flipY ? s.height - ys[j] : ys[j]) - oy;
            SDL_Vertex& p = v[j * 4 + i];
            p.position = {s.pivot.x + lx * cs - ly * sn, s.pivot.y + lx * sn + ly * cs};
            p.color = col;
            p.tex_coord = {us[i], vs[j]};
        }
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (!sl.fillCenter && i == 1 && j == 1) continue;
            int a = j * 4 + i, b = a + 1, c = a + 4, d = a + 5;
            int quad[6] = {a, b, d, a, d, c};
            for (int q : quad) idx[n++] = q;
        }
    SDL_SetTextureColorMod(e.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e.texture, 255);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, e.texture, v, 16, idx, n);
}

void SdlRenderDevice::DrawTiled(const Sprite& s, float tileW, float tileH) {
    if (!Drawable(s.width, s.height, s.color) || !(tileW > 0.5f) || !(tileH > 0.5f)) return;
    Touch(SpriteBounds(s));
    if (std::fmod(s.angle, 360.0f) != 0.0f || s.flipX || s.flipY) {
        RenderDevice::DrawTiled(s, tileW, tileH);
        return;
    }
    const TextureCache::Pieces* pieces = textures_->GetPieces(s.picture, std::max(tileW, tileH));
    if (!pieces) {
        RenderDevice::DrawTiled(s, tileW, tileH);
        return;
    }
    BeforeDraw();
    if ((!pieces->texture && !pieces->premultiplied) || pieces->width <= 0 || pieces->height <= 0) return;  // nothing visible
    // The area in device pixels, and the part of it on the screen; tiles start at its lower left.
    const float left = s.pivot.x - s.pivotX * s.width, top = s.pivot.y - s.pivotY * s.height;
    const float bottom = top + s.height;
    const float clipX0 = std::max(left, 0.0f), clipY0 = std::max(top, 0.0f);
    const float clipX1 = std::min(left + s.width, static_cast<float>(width()));
    const float clipY1 = std::min(bottom, static_cast<float>(height()));
    if (clipX0 >= clipX1 || clipY0 >= clipY1) return;
    const int cx0 = static_cast<int>(std::lround(clipX0)), cy0 = static_cast<int>(std::lround(clipY0));
    const int cx1 = static_cast<int>(std::lround(clipX1)), cy1 = static_cast<int>(std::lround(clipY1));
    const float kx = tileW / pieces->width, ky = tileH / pieces->height;
    const int i0 = std::max(0, static_cast<int>(std::floor((clipX0 - left) / tileW)));
    const int i1 = static_cast<int>(std::ceil((clipX1 - left) / tileW));
    const int j0 = std::max(0, static_cast<int>(std::floor((bottom - clipY1) / tileH)));
    const int j1 = static_cast<int>(std::ceil((bottom - clipY0) / tileH));
    if (static_cast<long long>(i1 - i0) * (j1 - j0) > 4096) return;  // a mis-set size; never flood the frame
    SDL_Color col = ToSdl(s.color);
    // The picture is made at a size near the tile's (one of a few per octave), so its pieces are
    // placed at the tile's scale and keep their own size. A piece cut by the picture's edge
    // goes on across the tile's edge in the neighbouring tile: it keeps to that edge, so the two
    // parts meet without a seam (or an overlap). Only a piece that reaches both edges (a shape
    // across the whole tile) is stretched to the tile.
    auto span = [](float start, float scale, int at, int size, int whole, int& from, int& length) {
        const bool first = at <= 0, last = at + size >= whole;
        from = static_cast<int>(std::lround(start + at * scale));
        length = size;
        if (first && last) length = static_cast<int>(std::lround(start + (at + size) * scale)) - from;
        else if (last) from = static_cast<int>(std::lround(start + whole * scale)) - size;
    };
    // Untinted onto the offscreen frame itself: what the renderer has queued goes first.
    const bool direct = frame_ && pieces->premultiplied && !onLayer_ && !clipped_ && Pack(col) == 0xFFFFFFFFu;
    if (direct) SDL_RenderFlush(renderer_);
    SDL_Texture* texture = direct ? pieces->texture : textures_->PiecesTexture(*pieces);
    if (!direct && !texture) return;
    if (texture) {
        SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(texture, col.a);
    }
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            // The picture's top-left corner in this tile.
            const float tx = left + i * tileW, ty = bottom - (j + 1) * tileH;
            for (const TextureCache::Pieces::Piece& p : pieces->pieces) {
                SDL_Rect dst;
                span(tx, kx, p.x, p.width, pieces->width, dst.x, dst.w);
                span(ty, ky, p.y, p.height, pieces->height, dst.y, dst.h);
                if (dst.w <= 0 || dst.h <= 0) continue;
                const bool stretch = dst.w != p.width || dst.h != p.height;
                SDL_Rect src{p.atlasX, p.atlasY, p.width, p.height};
                // Cut to the area (and the screen), moving the source along.
                const int dx0 = std::max(dst.x, cx0), dy0 = std::max(dst.y, cy0);
                const int dx1 = std::min(dst.x + dst.w, cx1), dy1 = std::min(dst.y + dst.h, cy1);
                if (dx0 >= dx1 || dy0 >= dy1) continue;
                if (stretch && direct && p.view) {
                    // Stretched by pixman: each frame pixel samples the piece where it falls,
                    // blending its four nearest pixels.
                    pixman_transform_t scale;
                    pixman_transform_init_scale(&scale, pixman_double_to_fixed(static_cast<double>(p.width) / dst.w),
                                                pixman_double_to_fixed(static_cast<double>(p.height) / dst.h));
                    pixman_image_set_transform(p.view, &scale);
                    pixman_image_set_filter(p.view, PIXMAN_FILTER_BILINEAR, nullptr, 0);
                    pixman_image_composite32(PIXMAN_OP_OVER, p.view, nullptr, frame_, dx0 - dst.x, dy0 - dst.y, 0, 0, dx0, dy0,
                                             dx1 - dx0, dy1 - dy0);
                    continue;
                }
                if (stretch) {
                    // The source part that lands on the cut rectangle, at the piece's scale.
                    const float ux = static_cast<float>(p.width) / static_cast<float>(dst.w);
                    const float uy = static_cast<float>(p.height) / static_cast<float>(dst.h);
                    const int sx0 = static_cast<int>(std::lround((dx0 - dst.x) * ux));
                    const int sy0 = static_cast<int>(std::lround((dy0 - dst.y) * uy));
                    const int sx1 = std::min(p.width, static_cast<int>(std::lround((dx1 - dst.x) * ux)));
                    const int sy1 = std::min(p.height, static_cast<int>(std::lround((dy1 - dst.y) * uy)));
                    if (sx0 >= sx1 || sy0 >= sy1) continue;
                    src = {p.atlasX + sx0, p.atlasY + sy0, sx1 - sx0, sy1 - sy0};
                    dst = {dx0, dy0, dx1 - dx0, dy1 - dy0};
                    if (!texture) texture = textures_->PiecesTexture(*pieces);  // untinted: its colour as made
                    if (!texture) continue;
                    SDL_RenderCopy(renderer_, texture, &src, &dst);
                    if (direct) SDL_RenderFlush(renderer_);  // before the next piece goes straight in
                    continue;
                }
                // Copied 1:1: only its visible parts (all of it when it lists none), cut to the area.
                const TextureCache::Pieces::Piece::Part whole{0, 0, p.width, p.height};
                const auto* part = p.parts.empty() ? &whole : p.parts.data();
                const auto* partsEnd = p.parts.empty() ? &whole + 1 : p.parts.data() + p.parts.size();
                for (; part != partsEnd; ++part) {
                    const int x0 = std::max(dst.x + part->x, dx0), y0 = std::max(dst.y + part->y, dy0);
                    const int x1 = std::min(dst.x + part->x + part->width, dx1), y1 = std::min(dst.y + part->y + part->height, dy1);
                    if (x0 >= x1 || y0 >= y1) continue;
                    const SDL_Rect from{p.atlasX + x0 - dst.x, p.atlasY + y0 - dst.y, x1 - x0, y1 - y0};
                    const SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
                    if (direct)
                        pixman_image_composite32(PIXMAN_OP_OVER, pieces->premultiplied, nullptr, frame_, from.x, from.y, 0, 0,
                                                 to.x, to.y, to.w, to.h);
                    else
                        SDL_RenderCopy(renderer_, texture, &from, &to);
                }
            }
        }
}

void SdlRenderDevice::DrawText(const Text& t) {
    if (t.text.empty() || !(t.color.a > 0.0f)) return;
    // A text growing this frame comes from its size step, drawn `scale` times as large.
    float scale = 1.0f;
    auto e = texts_->GetOrStep(t, scale);
    if (!e.texture) return;
    BeforeDraw();
    const float w = static_cast<float>(e.width) * scale, h = static_cast<float>(e.height) * scale;
    float x = t.box.x, y = t.box.y;
    if (t.align == TextAlign::Center) x += (t.box.width - w) * 0.5f;
    else if (t.align == TextAlign::Right) x += t.box.width - w;
    if (t.valign == TextVAlign::Middle) y += (t.box.height - h) * 0.5f;
    else if (t.valign == TextVAlign::Bottom) y += t.box.height - h;
    if (t.angle == 0.0f) {
        Touch(SDL_Rect{static_cast<int>(std::floor(x)) - 2, static_cast<int>(std::floor(y)) - 2, static_cast<int>(std::ceil(w)) + 5,
                       static_cast<int>(std::ceil(h)) + 5});
    } else {
        Touch(SDL_Rect{0, 0, width(), height()});
    }
    if (e.mask && frame_ && !onLayer_ && t.angle == 0.0f) {
        // Its colour through its coverage, straight into the offscreen frame.
        const SDL_Color k = ToSdl(t.color);
        const pixman_color_t colour = Premultiplied(k);
        pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
        if (solid) {
            if (scale == 1.0f) {
                const SDL_Rect dst{static_cast<int>(std::round(x)), static_cast<int>(std::round(y)), e.width, e.height};
                CompositeInFrame(solid, e.mask, SDL_Rect{0, 0, e.width, e.height}, dst);
            } else {
                const SDL_Rect dst{static_cast<int>(std::round(x)), static_cast<int>(std::round(y)),
                                   std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
                StretchedMaskInFrame(solid, e.mask, dst);
            }
            pixman_image_unref(solid);
            return;
        }
    }
    Tint(e.texture, t.color);
    SDL_FRect dst{std::round(x), std::round(y), w, h};
    if (t.angle == 0.0f) {
        SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
    } else {
        SDL_FPoint centre{t.box.x + t.box.width * 0.5f - x, t.box.y + t.box.height * 0.5f - y};
        SDL_RenderCopyExF(renderer_, e.texture, nullptr, &dst, t.angle, &centre, SDL_FLIP_NONE);
    }
}

void SdlRenderDevice::FillRect(const Rect& r, const Color& c) {
    if (!Drawable(r.width, r.height, c)) return;
    SDL_Color k = ToSdl(c);
    SDL_FRect f{r.x, r.y, r.width, r.height};
    const SDL_Rect whole{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                         static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
    Touch(SDL_Rect{whole.x - 1, whole.y - 1, whole.w + 3, whole.h + 3});
    BeforeDraw(k.a == 255 ? &whole : nullptr);
    if (k.a < 255 && frame_ && !onLayer_) {
        // A see-through fill (a dim over the screen) blended by pixman straight into the
        // offscreen frame, after what the renderer has queued.
        int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
        int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
        x0 = std::max(x0, clipped_ ? clipRect_[0] : 0);
        y0 = std::max(y0, clipped_ ? clipRect_[1] : 0);
        x1 = std::min(x1, clipped_ ? clipRect_[0] + clipRect_[2] : width());
        y1 = std::min(y1, clipped_ ? clipRect_[1] + clipRect_[3] : height());
        if (x0 >= x1 || y0 >= y1) return;
        SDL_RenderFlush(renderer_);
        const pixman_color_t colour = Premultiplied(k);
        const pixman_rectangle16_t box{static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<uint16_t>(x1 - x0),
                                       static_cast<uint16_t>(y1 - y0)};
        pixman_image_fill_rectangles(PIXMAN_OP_OVER, frame_, &colour, 1, &box);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    // An opaque fill needs no blending, which the software renderer does per pixel.
    SDL_SetRenderDrawBlendMode(renderer_, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(renderer_, &f);
}

void SdlRenderDevice::SetClip(const Rect* clip) {
    BeforeDraw();
    clipped_ = clip != nullptr;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
               std::max(0, static_cast<int>(std::ceil(clip->width))), std::max(0, static_cast<int>(std::ceil(clip->height)))};
    clipRect_[0] = r.x;
    clipRect_[1] = r.y;
    clipRect_[2] = r.w;
    clipRect_[3] = r.h;
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderDevice::Present() {
    BeforeDraw();
    // What this frame drew over its layer is what the next one restores.
    restorable_ = tracking_;
    tracking_ = false;
    lastTouched_.swap(touched_);
    touched_.clear();
    SDL_RenderPresent(renderer_);
    // Layers not drawn for a while (a runner's camera never holds still) go.
    if ((presented_ + 1) % 30 == 0)
        for (auto it = layers_.begin(); it != layers_.end();) {
            if (presented_ - it->second.lastDrawn > kLayerKeepFrames && drawingLayer_ != &it->second) {
                FreeLayer(it->second);
                it = layers_.erase(it);
            } else {
                ++it;
            }
        }
    // Pictures of widget groups that are gone (or no longer cached) free themselves.
    if (++presented_ % 60 == 0)
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            if (presented_ - it->second.lastDrawn > 240) {
                FreePicture(it->second);
                it = pictures_.erase(it);
            } else {
                ++it;
            }
        }
    texts_->EndFrame();
    textures_->EndFrame();
}

bool SdlRenderDevice::BeginLayer(int id, const Color& clear) {
    if (screenFrame_) return false;  // one layer at a time
    BeforeDraw();
    int w = width(), h = height();
    Layer& l = layers_[id];
    if (frame_ && !drawingLayer_ && !drawingPicture_) {
        // Offscreen: the layer is memory of the frame's size that stands in for the frame while
        // it is drawn, so everything in it takes the frame's fast paths (a fading window).
        SDL_RenderFlush(renderer_);
        if (l.texture) SDL_DestroyTexture(l.texture);
        l.texture = nullptr;
        const int stride = surface_->pitch;
        l.pixels.resize(static_cast<size_t>(stride / 4) * h);
        if (l.image) pixman_image_unref(l.image);
        l.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, l.pixels.data(), stride);
        l.width = w;
        l.height = h;
        if (!l.image) {
            layers_.erase(id);
            return false;
        }
        const pixman_color_t colour = Premultiplied(ToSdl(clear));
        const pixman_box32_t all{0, 0, w, h};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, l.image, &colour, 1, &all);
        StandIn(l);
        return true;
    }
    if (!l.texture || l.width != w || l.height != h) {
        if (l.texture) SDL_DestroyTexture(l.texture);
        if (l.image) pixman_image_unref(l.image);
        l.image = nullptr;
        l.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        l.width = w;
        l.height = h;
        if (!l.texture) {
            Log::Warn("Render", "no offscreen layer: {}", SDL_GetError());
            layers_.erase(id);
            return false;
        }
    }
    if (SDL_SetRenderTarget(renderer_, l.texture) != 0) return false;
    textures_->SetKeeping(true);
    onLayer_ = true;
    drawingLayer_ = &l;
    l.lastDrawn = presented_;
    l.serial = ++layerDraws_;
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    return true;
}

SDL_Rect SdlRenderDevice::SpriteBounds(const Sprite& s) {
    float x0 = s.pivot.x - s.pivotX * s.width, y0 = s.pivot.y - s.pivotY * s.height, x1 = x0 + s.width, y1 = y0 + s.height;
    if (std::fmod(s.angle, 360.0f) != 0.0f) {
        // Turned: the circle about the pivot that holds every corner.
        const float dx = std::max(s.pivotX, 1.0f - s.pivotX) * s.width, dy = std::max(s.pivotY, 1.0f - s.pivotY) * s.height;
        const float r = std::sqrt(dx * dx + dy * dy);
        x0 = s.pivot.x - r, y0 = s.pivot.y - r, x1 = s.pivot.x + r, y1 = s.pivot.y + r;
    }
    // Two pixels of margin for rounding and smoothing.
    const float big = 1e7f;
    x0 = std::clamp(x0, -big, big), y0 = std::clamp(y0, -big, big), x1 = std::clamp(x1, -big, big), y1 = std::clamp(y1, -big, big);
    const int left = static_cast<int>(std::floor(x0)) - 2, top = static_cast<int>(std::floor(y0)) - 2;
    return SDL_Rect{left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top};
}

void SdlRenderDevice::Touch(SDL_Rect r) {
    drawnSinceBegin_ = true;
    if (!tracking_ || onLayer_ || screenFrame_ || drawingPicture_) return;
    SDL_Rect from = r;
    if (!CutToFrame(from, r)) return;
    // Touching or overlapping places are kept as one; past a few dozen, all are one.
    for (auto it = touched_.begin(); it != touched_.end();) {
        const SDL_Rect& o = *it;
        if (r.x <= o.x + o.w && o.x <= r.x + r.w && r.y <= o.y + o.h && o.y <= r.y + r.h) {
            SDL_Rect u;
            SDL_UnionRect(&r, &o, &u);
            r = u;
            it = touched_.erase(it);
        } else {
            ++it;
        }
    }
    touched_.push_back(r);
    if (touched_.size() > 32) {
        SDL_Rect u = touched_.front();
        for (const SDL_Rect& o : touched_) SDL_UnionRect(&u, &o, &u);
        touched_.assign(1, u);
    }
}

void SdlRenderDevice::StandIn(Layer& l) {
    textures_->SetKeeping(true);
    l.serial = ++layerDraws_;
    screenFrame_ = frame_;
    screenPixels_ = surface_->pixels;
    frame_ = l.image;
    surface_->pixels = l.pixels.data();
    drawingLayer_ = &l;
    l.lastDrawn = presented_;
}

bool SdlRenderDevice::ResumeLayer(int id) {
    if (screenFrame_ || drawingLayer_ || drawingPicture_ || !HasLayer(id)) return false;
    BeforeDraw();
    Layer& l = layers_.at(id);
    if (frame_) {
        // Offscreen its pixels are drawn on in place, as the frame's stand-in; a layer read
        // back from a render target has pixels of its own width, not the frame's pitch.
        if (!l.image || pixman_image_get_stride(l.image) != surface_->pitch) return false;
        SDL_RenderFlush(renderer_);
        if (l.texture) SDL_DestroyTexture(l.texture);
        l.texture = nullptr;
        StandIn(l);
        return true;
    }
    if (!l.texture || SDL_SetRenderTarget(renderer_, l.texture) != 0) return false;
    textures_->SetKeeping(true);
    onLayer_ = true;
    drawingLayer_ = &l;
    l.lastDrawn = presented_;
    l.serial = ++layerDraws_;
    return true;
}

void SdlRenderDevice::EndLayer() {
    textures_->SetKeeping(false);
    if (screenFrame_) {
        SDL_RenderFlush(renderer_);  // what the renderer has queued belongs to the layer
        frame_ = screenFrame_;
        surface_->pixels = screenPixels_;
        screenFrame_ = nullptr;
        screenPixels_ = nullptr;
        drawingLayer_ = nullptr;
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipped_ = false;
        return;
    }
    if (frame_ && drawingLayer_) {
        // Read back once, so that each frame's copy of it is a plain copy of memory.
        Layer& l = *drawingLayer_;
        l.pixels.resize(static_cast<size_t>(l.width) * l.height);
        if (l.image) pixman_image_unref(l.image);
        l.image = nullptr;
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, l.pixels.data(), l.width * 4) == 0)
            l.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, l.width, l.height, l.pixels.data(), l.width * 4);
    }
    drawingLayer_ = nullptr;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    onLayer_ = false;
    clipped_ = false;
}

bool SdlRenderDevice::HasLayer(int id) const {
    auto it = layers_.find(id);
    return it != layers_.end() && (it->second.texture || it->second.image) && it->second.width == width() &&
           it->second.height == height();
}

void SdlRenderDevice::DrawLayer(int id, bool opaque, float alpha) {
    auto it = layers_.find(id);
    if (it == layers_.end() || (!it->second.texture && !it->second.image)) return;
    Layer& l = it->second;
    l.lastDrawn = presented_;
    const SDL_Rect whole{0, 0, l.width, l.height};
    // The frame's first draw, the same layer as the last frame began with: the frame still
    // holds it except where the last frame drew over it, so only those places are restored.
    const bool restore = frame_ && l.image && opaque && !drawnSinceBegin_ && !clipped_ && !onLayer_ && !screenFrame_ &&
                         restorable_ && restoredLayer_ == id && restoredSerial_ == l.serial && l.width == surface_->w &&
                         l.height == surface_->h;
    if (!opaque) Touch(whole);
    BeforeDraw(opaque ? &whole : nullptr);
    if (restore) {
        SDL_RenderFlush(renderer_);
        for (SDL_Rect r : lastTouched_) {
            SDL_Rect from = r;
            if (CutToFrame(from, r))
                pixman_image_composite32(PIXMAN_OP_SRC, l.image, nullptr, frame_, r.x, r.y, 0, 0, r.x, r.y, r.w, r.h);
        }
    }
    if (frame_ && l.image && opaque && !clipped_ && !onLayer_ && !screenFrame_) {
        // From here on what is drawn over it is noted, for the next frame's restore.
        tracking_ = true;
        touched_.clear();
        restoredLayer_ = id;
        restoredSerial_ = l.serial;
        if (restore) return;
    }
    if (frame_ && l.image && !onLayer_ && !screenFrame_) {
        const float a = opaque ? 1.0f : std::clamp(alpha, 0.0f, 1.0f);
        CompositeInFrame(l.image, opaque, whole, whole, static_cast<std::uint8_t>(std::lround(a * 255.0f)));
        // Copied from its pixels from now on: the render target is needed again only to draw
        // the layer anew, and is made again then.
        if (l.texture) SDL_DestroyTexture(l.texture);
        l.texture = nullptr;
        return;
    }
    if (!l.texture) return;
    SDL_SetTextureBlendMode(it->second.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const float a = opaque ? 1.0f : std::clamp(alpha, 0.0f, 1.0f);
    SDL_SetTextureAlphaMod(it->second.texture, static_cast<Uint8>(std::lround(a * 255.0f)));
    SDL_RenderCopy(renderer_, it->second.texture, nullptr, nullptr);
}

void SdlRenderDevice::FreeLayer(Layer& l) {
    if (l.texture) SDL_DestroyTexture(l.texture);
    if (l.image) pixman_image_unref(l.image);
    l.texture = nullptr;
    l.image = nullptr;
}

void SdlRenderDevice::FreePicture(Picture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.image) pixman_image_unref(p.image);
    p.texture = nullptr;
    p.image = nullptr;
}

bool SdlRenderDevice::BeginPicture(std::uint64_t id, int w, int h) {
    if (drawingPicture_ || w < 1 || h < 1 || w > 8192 || h > 8192) return false;
    if (!frame_ && premultipliedBlend_ < 0) {
        // In a window: only where the renderer blends premultiplied colours.
        const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
        premultipliedBlend_ = probe && SDL_SetTextureBlendMode(probe, mode) == 0 ? static_cast<int>(mode) : 0;
        if (probe) SDL_DestroyTexture(probe);
    }
    if (!frame_ && premultipliedBlend_ == 0) return false;
    BeforeDraw();
    Picture& p = pictures_[id];
    p.lastDrawn = presented_;
    if (!p.texture || p.width != w || p.height != h) {
        FreePicture(p);
        p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        p.width = w;
        p.height = h;
        if (!p.texture) {
            pictures_.erase(id);
            return false;
        }
    }
    if (SDL_SetRenderTarget(renderer_, p.texture) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    drawingPicture_ = &p;
    textures_->SetKeeping(true);
    onLayer_ = true;
    clipped_ = false;
    return true;
}

void SdlRenderDevice::EndPicture() {
    Picture* p = drawingPicture_;
    if (!p) return;
    drawingPicture_ = nullptr;
    textures_->SetKeeping(false);
    if (frame_) {
        p->pixels.resize(static_cast<size_t>(p->width) * p->height);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, p->pixels.data(), p->width * 4) == 0) {
            if (p->image) pixman_image_unref(p->image);
            p->image = pixman_image_create_bits(PIXMAN_a8r8g8b8, p->width, p->height, p->pixels.data(), p->width * 4);
        }
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    onLayer_ = false;
    clipped_ = false;
}

bool SdlRenderDevice::DrawPicture(std::uint64_t id, int x, int y) {
    auto it = pictures_.find(id);
    if (it == pictures_.end() || drawingPicture_ || clipped_ || onLayer_) return false;
    Picture& p = it->second;
    p.lastDrawn = presented_;
    BeforeDraw();
    if (frame_) {
        if (!p.image) return false;
        Touch(SDL_Rect{x, y, p.width, p.height});
        SDL_RenderFlush(renderer_);
        pixman_image_composite32(PIXMAN_OP_OVER, p.image, nullptr, frame_, 0, 0, 0, 0, x, y, p.width, p.height);
        return true;
    }
    if (!p.texture || premultipliedBlend_ <= 0) return false;
    SDL_SetTextureBlendMode(p.texture, static_cast<SDL_BlendMode>(premultipliedBlend_));
    const SDL_Rect dst{x, y, p.width, p.height};
    return SDL_RenderCopy(renderer_, p.texture, nullptr, &dst) == 0;
}

void SdlRenderDevice::DropPicture(std::uint64_t id) {
    auto it = pictures_.find(id);
    if (it == pictures_.end() || drawingPicture_ == &it->second) return;
    FreePicture(it->second);
    pictures_.erase(it);
}

Vector3 SdlRenderDevice::PictureSize(std::string_view picture) { return textures_->NaturalSize(picture); }

Vector3 SdlRenderDevice::MeasureText(const Text& t) { return texts_->Measure(t); }

bool SdlRenderDevice::SaveScreenshot(const std::string& file) {
    BeforeDraw();
    int w = width(), h = height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        Log::Error("Render", "cannot make a screenshot surface: {}", SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) Log::Error("Render", "cannot read the frame: {}", SDL_GetError());
    if (ok) {
        ok = IMG_SavePNG(shot, file.c_str()) == 0;
        if (!ok) Log::Error("Render", "cannot write \"{}\": {}", file, IMG_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine::platform
