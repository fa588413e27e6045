#pragma once
// SdlRenderDevice: RenderDevice on SDL2's 2-D renderer. Two ways to make one: a window of any
// size (resizable, accelerated renderer with a software fallback), or an offscreen surface with
// SDL's software renderer, which needs no display and gives byte-identical frames on every
// machine (screenshots, reference images, benchmarks).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/FontLibrary.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/TextCache.h"
#include "engine/platform/TextureCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;
union pixman_image;

namespace engine::platform {

class SdlRenderDevice final : public RenderDevice {
public:
    struct Options {
        int width = 1080;
        int height = 1920;
        std::string title;
        bool offscreen = false;   // software renderer on a surface, no window
        bool resizable = true;
        bool hidden = false;      // the window opens hidden until Show()
    };

    // nullptr (with a log line) when SDL cannot give a window or renderer.
    static std::unique_ptr<SdlRenderDevice> Create(const Options& options);
    ~SdlRenderDevice() override;

    int width() const override;
    int height() const override;
    void BeginFrame(const Color& clear, bool clearScreen = true) override;
    void DrawSprite(const Sprite& s) override;
    void DrawSliced(const Sliced& s) override;
    // Upright and unmirrored: the visible pieces of the picture made at the nearest step size
    // (TextureCache::GetPieces), each copied 1:1 to its place in every tile on the screen. On
    // the offscreen frame the pieces are composited straight into its pixels (pixman's blends
    // are several times faster than the software renderer's).
    void DrawTiled(const Sprite& area, float tileWidth, float tileHeight) override;
    void DrawText(const Text& t) override;
    void FillRect(const Rect& r, const Color& c) override;
    void SetClip(const Rect* clip) override;
    void Present() override;
    bool BeginLayer(int id, const Color& clear) override;
    bool ResumeLayer(int id) override;
    void EndLayer() override;
    bool HasLayer(int id) const override;
    void DrawLayer(int id, bool opaque, float alpha = 1.0f) override;
    // Pictures are render-target textures. On the offscreen frame each is read back once when
    // drawn (its colours come out premultiplied) and composited by pixman; in a window it is
    // copied with a premultiplied blend, where the renderer has one.
    bool BeginPicture(std::uint64_t id, int width, int height) override;
    void EndPicture() override;
    bool DrawPicture(std::uint64_t id, int x, int y) override;
    void DropPicture(std::uint64_t id) override;
    Vector3 PictureSize(std::string_view picture) override;
    Vector3 MeasureText(const Text& t) override;
    bool SaveScreenshot(const std::string& file) override;

    // Brings up a window opened hidden.
    void Show();
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    TextureCache& textures() { return *textures_; }
    TextCache& texts() { return *texts_; }

private:
    SdlRenderDevice() = default;
    // Runs the clear that BeginFrame put off, unless the draw about to be made is an opaque
    // copy over the whole screen (`cover`), which makes the clear needless.
    void BeforeDraw(const SDL_Rect* cover = nullptr);
    // Offscreen: draws an upright (or quarter-turned, or mirrored) sprite by compositing its
    // premultiplied image into the frame; false when it has to go through a texture instead.
    bool DrawInFrame(const Sprite& s, bool whole, float fullW, float fullH);
    // Offscreen: a sprite turned by any angle (mirrored too), its picture made upright at its
    // size and sampled smoothly where each frame pixel falls; false when it cannot be had.
    bool TurnedInFrame(const Sprite& s, const SDL_Color& col, std::uint32_t rgb);
    // Offscreen: a premultiplied image of imageW x imageH drawn as the sprite `s` (its pivot,
    // size, angle and mirrors), sampled smoothly where each frame pixel falls (with
    // `pixelForPixel`, the nearest pixel), its alpha multiplied by `alpha`; only the rows and
    // columns the turned rectangle covers are touched.
    void TurnedImageInFrame(pixman_image* image, int imageW, int imageH, const Sprite& s, std::uint8_t alpha,
                            bool pixelForPixel = false);
    // Offscreen: composites src of a premultiplied image at dst (same size) into the frame,
    // inside the clip, its alpha multiplied by `alpha`.
    void CompositeInFrame(pixman_image* image, bool opaque, SDL_Rect src, SDL_Rect dst, std::uint8_t alpha);
    // The pieces of a nine-slice (from the picture at width x height, turned by `orientation`
    // as TextureCache's, piece edges sx, sy in the turned picture, placed at dx, dy), each
    // stretched by pixman straight into the offscreen frame; false when the picture cannot be
    // had in memory.
    bool ScaledPiecesInFrame(std::string_view picture, int width, int height, const SDL_Color& col, const int sx[4], const int sy[4],
                             const int dx[4], const int dy[4], bool centre, int orientation = 0);
    // The `src` part of a premultiplied image stretched (smoothly) over dst of the frame,
    // inside the clip, through `mask` (an alpha) when there is one.
    void StretchInFrame(pixman_image* image, const SDL_Rect& src, const SDL_Rect& dst, pixman_image* mask);
    // ... an image (a plain colour) through a whole mask stretched (smoothly) over dst.
    void StretchedMaskInFrame(pixman_image* image, pixman_image* mask, const SDL_Rect& dst);
    // A premultiplied image with its colour multiplied by col's (its alpha left as it is), in
    // memory of the device's own that the next call uses again; null when it cannot be made.
    pixman_image* Tinted(pixman_image* image, const SDL_Color& col);
    // Whether a part of a premultiplied image is one pixel value all over, and which.
    static bool UniformPart(pixman_image* image, const SDL_Rect& part, std::uint32_t& pixel);
    // ... an image (a plain colour) through a mask whose `src` part lands on dst.
    void CompositeInFrame(pixman_image* image, pixman_image* mask, SDL_Rect src, SDL_Rect dst);
    // Cuts dst to the frame and the clip, moving src along; false when nothing is left.
    bool CutToFrame(SDL_Rect& src, SDL_Rect& dst) const;
    // Whether a sprite can show on what is being drawn (the screen, a layer or a picture,
    // inside the clip): one that cannot is not drawn, so its picture is never even made.
    bool MayShow(const Sprite& s) const;
    // A 1:1 copy of a texture at `dst` with alpha `alpha`: blended, except for the band of
    // opaque rows, which is copied as it is when nothing shows through it.
    void CopyUpright(const TextureCache::Entry& e, const SDL_Rect& dst, std::uint8_t alpha);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;   // offscreen target
    pixman_image* frame_ = nullptr;    // the offscreen target's pixels, for direct compositing
    bool videoStarted_ = false;
    bool imageStarted_ = false;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    struct Layer {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;  // offscreen: the layer read back when drawn
        pixman_image* image = nullptr;
        std::uint64_t lastDrawn = 0;
        std::uint64_t serial = 0;  // layerDraws_ when last drawn into
    };
    std::unordered_map<int, Layer> layers_;
    static void FreeLayer(Layer& l);
    Layer* drawingLayer_ = nullptr;
    // While an offscreen layer is drawn: the frame's own image and pixels it stands in for.
    pixman_image* screenFrame_ = nullptr;
    void* screenPixels_ = nullptr;
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;  // offscreen: the picture read back
        pixman_image* image = nullptr;
        std::uint64_t lastDrawn = 0;
    };
    std::uint64_t presented_ = 0;
    std::unordered_map<std::uint64_t, Picture> pictures_;
    Picture* drawingPicture_ = nullptr;
    int premultipliedBlend_ = -1;  // SDL_BlendMode for premultiplied copies; 0 when there is none
    void FreePicture(Picture& p);
    // The screen rectangle a sprite may touch (turned: the circle that holds it), with a margin.
    static SDL_Rect SpriteBounds(const Sprite& s);
    // Notes a part of the offscreen frame drawn over the layer it began with.
    void Touch(SDL_Rect r);
    // Offscreen, a frame that begins by copying a kept layer notes where it draws over it, so
    // that the next frame, beginning with the same layer, restores only those places. The
    // places noted in this frame and the last, whether the last frame began so, and with which
    // layer (and how often that layer had been drawn into).
    std::vector<SDL_Rect> touched_, lastTouched_;
    bool tracking_ = false;
    bool restorable_ = false;
    bool drawnSinceBegin_ = false;  // anything drawn since BeginFrame
    int restoredLayer_ = -1;
    std::uint64_t restoredSerial_ = 0;
    std::uint64_t layerDraws_ = 0;  // layers drawn into so far, so no two drawings share a serial
    // Offscreen: makes the layer's memory stand in for the frame while it is drawn.
    void StandIn(Layer& l);
    bool clearPending_ = false;
    bool clipped_ = false;
    int clipRect_[4] = {0, 0, 0, 0};  // x, y, width, height while clipped_
    bool onLayer_ = false;
    std::uint32_t clearColor_ = 0;  // 0xRRGGBB
    std::vector<std::uint32_t> tintPixels_;  // Tinted's pixels
};

}  // namespace engine::platform
