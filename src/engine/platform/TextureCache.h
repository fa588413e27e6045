#pragma once
// TextureCache: SDL textures of pictures, made at the pixel size they are drawn. SVG files are
// rasterised by SDL2_image at the exact drawn size when that size holds still (a picture drawn
// 1:1 is both the sharpest and, on the software renderer, by far the cheapest to blit), and for
// a size bucket (steps of the square root of two) while its size keeps changing, so a growing
// sprite is rasterised only a handful of times. Exact-size textures not used for a few seconds
// are dropped. A large SVG drawn at a size the game ships rasterised (SvgRaster) is decoded
// from that file instead. PNG files are loaded once at their own size. A missing or broken
// picture logs once and draws nothing.
#include <filesystem>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Vector3.h"
#include "engine/platform/DecodedPictures.h"
#include "engine/platform/SizeHistory.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union pixman_image;

namespace engine::platform {

class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // owned by the cache
        int width = 0;                   // texture size in pixels
        int height = 0;
        bool opaque = false;             // every pixel fully opaque: may be copied without blending
        bool baked = false;              // the tint's colour asked for is already multiplied in
        bool alphaBaked = false;         // ... and its alpha (else each copy applies the alpha)
        // Rows [opaqueTop, opaqueBottom) are fully opaque (a card with rounded corners): they
        // may be copied without blending, and only the rows above and below blended.
        int opaqueTop = 0;
        int opaqueBottom = 0;
        // GetImage's pixels, colours premultiplied by alpha, for compositing straight into a
        // frame in memory (owned by the cache); such an entry has no texture.
        pixman_image* image = nullptr;
        // GetImageNear's picture at a size step up to 2.2 % off the size asked: copied 1:1 about
        // the sprite's pivot (a size that keeps changing), not stretched to it.
        bool nearStep = false;
    };

    // `inMemory`: the renderer draws into a frame in memory that pixman composites into as
    // well, so the pieces of tiled pictures get their texture only when one is asked for.
    explicit TextureCache(SDL_Renderer* renderer, bool inMemory = false);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A texture of `picture` whose larger side is at least `pixels` (for SVG); nullptr texture
    // when the picture is missing or cannot be decoded.
    Entry Get(std::string_view picture, float pixels);
    // A texture of exactly width x height pixels when the budget of new rasterisations allows
    // (per picture and per frame), else the bucket texture for that size; PNG: its own texture.
    Entry GetExact(std::string_view picture, int width, int height);
    // GetExact with `tint` multiplied into the pixels (baked), so the software renderer copies
    // it with its fast alpha blend instead of a per-pixel colour modulation. When the budget
    // says no, the plain texture comes back with baked false. A tint whose alpha keeps changing
    // (a fade) is baked without it (alphaBaked false), so a fade makes no texture per frame.
    // `orientation` turns it too: bit 0 mirror left-right, bit 1 mirror top-bottom, then bits 2-3
    // quarter turns clockwise (the result is height x width for odd turns).
    Entry GetExactTinted(std::string_view picture, int width, int height, std::uint32_t rgba, int orientation = 0);
    // The picture rasterised at exactly width x height, turned by `orientation` (as
    // GetExactTinted) and its colour multiplied by `rgb` (0xRRGGBB), as premultiplied pixels in
    // Entry::image and no texture: drawn by compositing into a frame in memory, with its alpha
    // applied per copy. An empty entry when it is no SVG, too large, or over the budget of new
    // rasterisations (the caller then draws through a texture).
    Entry GetImage(std::string_view picture, int width, int height, std::uint32_t rgb, int orientation = 0);
    // Whether the picture is drawn at this size in a colour it was not drawn in in the frame
    // before, though it was drawn at this size then (its colour fading): such a picture is drawn
    // from its image made white with its colour applied per copy, so that a colour fade makes
    // no image per frame. Once the colour holds for a frame, its own image is made.
    bool Recolouring(std::string_view picture, int width, int height, std::uint32_t rgb);
    // GetImage (upright), except while the picture is drawn at a size it was not drawn at in
    // the frame before though it was drawn then (a sprite growing as it appears) and that size
    // has no image yet: then the image of the size's bucket (Bucket of each side), for the
    // caller to shrink to width x height, so that a size shown for a frame
    // or two is never rasterised. Once the size holds for a frame, GetImageNear's image.
    Entry GetImageOrStep(std::string_view picture, int width, int height, std::uint32_t rgb);
    // GetImage for a sprite whose drawn size may keep changing (a zooming camera): the exact size
    // when it is kept, when the picture's sizes hold (fewer than kChangingSizes new ones in about
    // a second), or once this size has been asked for kSteadyFrames frames in a row, within the
    // budget; while its sizes keep changing, the picture at the sixteenth-octave step nearest
    // its larger side (FineStep, the other side in proportion; Entry::nearStep), made when
    // first asked, so that a zoom makes each picture a few times an octave instead of at every
    // pixel. Empty as GetImage (over the budget: a tint that keeps changing).
    Entry GetImageNear(std::string_view picture, int width, int height, std::uint32_t rgb, int orientation = 0);
    // Frames a size must be asked for in a row before GetImageNear makes it exactly.
    static constexpr std::uint64_t kSteadyFrames = 30;
    // New sizes of a picture within one to two windows of frames that make it changing.
    static constexpr int kChangingSizes = 4;
    // The nearest power of 2^(1/16) to a size, clamped to 4..4096.
    static int FineStep(float pixels);
    // GetImage for a size step of the picture, the image a nine-slice growing every frame (or
    // turned by quarters, `orientation` as GetExactTinted's) is stretched from: made when asked
    // even over the budget of new rasterisations, as a step is made once and then kept.
    Entry GetStepImage(std::string_view picture, int width, int height, std::uint32_t rgb, int orientation = 0);
    // Whether the picture is drawn as a nine-slice at a size it was not drawn at in the frame
    // before, though it was drawn as one then (a panel growing as its window opens).
    bool SlicedResizing(std::string_view picture, int width, int height);
    // A nine-slice composed once at width x height (corners scaled by `scale` picture pixels to
    // screen pixels), tinted like GetExactTinted; an empty entry when over budget, and the
    // caller draws the nine pieces itself. With `steadyOnly` it is composed only once the same
    // size was asked for in an earlier frame (a frame that grows every frame is never composed).
    // With `inMemory` it is made as GetImage makes pictures: premultiplied pixels in
    // Entry::image, the colour baked, the alpha left to each copy.
    Entry GetSliced(std::string_view picture, int width, int height, const float border[4], float scale,
                    std::uint32_t rgba, bool steadyOnly = false, bool inMemory = false);
    // Whether a nine-slice picture shows nothing inside its borders (a frame), so that its
    // middle need not be drawn. Looked at once per picture and borders, at the picture's size.
    bool ClearCentre(std::string_view picture, const float border[4]);
    // The picture's own size in pixels; zero when missing.
    Vector3 NaturalSize(std::string_view picture);
    // Whether the picture is one opaque colour all over (a plain panel or a dim), and which
    // (0xRRGGBB): such a picture is drawn as a filled rectangle, which costs far less.
    bool SolidColour(std::string_view picture, std::uint32_t& rgb);

    // A mostly transparent picture kept as its visible parts only: each group of touching
    // non-transparent pixels is cut out at its bounding box and packed into one small texture,
    // so drawing the picture blends nothing where it is clear. Made at a step size (Step) and
    // kept while it is drawn, so a picture that keeps changing size is made a few times only.
    struct Pieces {
        struct Piece {
            int x = 0, y = 0;   // where the piece sits in the picture, pixels from its top left
            int atlasX = 0, atlasY = 0, width = 0, height = 0;  // where it is in the texture
            // The piece's own part of the premultiplied pixels, for stretching it with pixman
            // without reaching into its neighbours in the atlas (owned by the cache).
            pixman_image* view = nullptr;
            // Where the piece is not clear, as rectangles from its top left (a ring's outline,
            // not its clear middle): copied 1:1, only these are blended. Empty: all of it.
            struct Part {
                int x = 0, y = 0, width = 0, height = 0;
            };
            std::vector<Part> parts;
        };
        // Owned by the cache; null when the picture is clear (or, in memory, until PiecesTexture).
        mutable SDL_Texture* texture = nullptr;
        // The same pixels with their colours premultiplied by alpha, for compositing straight
        // onto a frame in memory (owned by the cache; null when the picture is clear).
        pixman_image* premultiplied = nullptr;
        std::vector<std::uint32_t> premultipliedPixels;
        int width = 0, height = 0;       // the picture's size at this step
        int atlasWidth = 0, atlasHeight = 0;
        std::vector<Piece> pieces;
    };
    // The pieces of an SVG picture whose larger side is Step(pixels); nullptr when the picture
    // is missing, not an SVG or cannot be made.
    const Pieces* GetPieces(std::string_view picture, float pixels);
    // The texture of the pieces, made now if they have none yet; null when they are clear.
    SDL_Texture* PiecesTexture(const Pieces& pieces);
    // The step a drawn size falls into: the nearest power of 2^(1/8), clamped to 4..4096, so
    // a picture made at a step is drawn at most 4.5 % larger or smaller than asked.
    static int Step(float pixels);

    // The bucket a drawn size falls into: the next step of sqrt(2) at or above `pixels`,
    // clamped to 4..4096.
    static int Bucket(float pixels);

    size_t textureCount() const;
    // Bytes held by exact-size, tinted and composed textures (the size buckets not counted).
    size_t exactBytes() const { return exactBytes_; }
    // Bytes held by the textures of pieces.
    size_t pieceBytes() const { return pieceBytes_; }
    // SVG rasterisations made so far (statistics).
    size_t rasterisations() const { return rasterisations_; }
    // Drops every texture (e.g. after the renderer lost its device).
    void Clear();
    // While set, what is drawn goes into a picture that is kept and copied (a layer, a widget
    // group's picture) rather than drawn again each frame.
    void SetKeeping(bool keeping) { keeping_ = keeping; }
    // Call once per frame: renews the rasterisation budgets and drops stale exact sizes.
    void EndFrame();

private:
    // Looked up by the name's view, with no string made per draw.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    struct Picture {
        std::filesystem::path file;
        const DecodedPictures::Picture* decoded = nullptr;  // a picture that came as bytes
        bool svg = false;
        bool broken = false;
        Vector3 natural;
        std::string bytes;                          // SVG source, kept for re-rasterising
        std::unordered_map<int, Entry> buckets;     // by Bucket(); PNG uses bucket 0
        struct Exact {
            Entry entry;
            std::uint64_t lastUsed = 0;
            std::uint64_t made = 0;
            // Drawn into a kept picture (a still camera's layer, a widget group's picture):
            // not drawn again while that picture serves, and never taken for a passing size.
            bool intoKept = false;
        };
        std::unordered_map<std::uint64_t, Exact> exact;  // by (width << 32 | height)
        std::unordered_map<std::string, Exact, NameHash, std::equal_to<>> composed;  // tinted and nine-slice textures
        struct Stepped {
            Pieces pieces;
            std::uint64_t lastUsed = 0;
            bool resampled = false;  // made by stretching a neighbouring step, not from the SVG
        };
        std::unordered_map<int, Stepped> steps;           // visible parts, by Step()
        int recentRasters = 0;                            // exact sizes made in this window
        int solid = -1;                                   // -1 not looked at yet, 0 no, 1 yes
        std::uint32_t solidRgb = 0;
        std::unordered_map<std::string, bool> clearCentres;  // by borders
        struct Alphas {
            std::uint32_t alpha = 0;
            std::uint64_t fadingUntil = 0;
            std::uint64_t lastUsed = 0;
        };
        std::unordered_map<std::string, Alphas> alphas;   // the alphas asked, by size and colour
        std::unordered_map<std::string, std::uint64_t> slicedAsked;  // frame a sliced size was last asked
        SizeHistory sizes;  // the sizes GetImageOrStep was asked for
        SizeHistory slicedSizes;  // ... and SlicedResizing
        std::unordered_map<std::uint64_t, SizeHistory> colours;  // the colours asked, by size
        struct Held {
            std::uint64_t since = 0, last = 0;  // frames a drawn size was first and last asked in a row
        };
        std::unordered_map<std::uint64_t, Held> held;  // GetImageNear's sizes, by size and orientation
        int sizeStarts = 0, lastSizeStarts = 0;         // sizes that began to be asked, this window and the last
    };
    Picture* Lookup(std::string_view picture);
    // The picture when it can be made as an image of width x height (an SVG, not too large).
    Picture* ImageSource(std::string_view picture, int width, int height);
    // The key of an image (GetImage's pixels) among a picture's composed entries, written into
    // the key itself: sprites look theirs up every frame, and it is longer than a short string.
    struct ImageKeyText {
        char text[48];
        std::size_t size = 0;
        operator std::string_view() const { return {text, size}; }
    };
    static ImageKeyText ImageKey(int width, int height, std::uint32_t rgb, int orientation);
    Entry Rasterise(Picture& p, int width, int height);
    SDL_Surface* RasteriseSurface(Picture& p, int width, int height);
    Entry MakeTexture(SDL_Surface* surface, std::uint32_t rgba);
    static SDL_Surface* Orient(SDL_Surface* surface, int orientation);
    // Whether a new exact texture of this size may be made now (evicting old ones for room).
    bool Budget(Picture& p, int width, int height);
    // Frees the sizes (and tints) that were drawn only for a moment and not in this frame or
    // the last, those drawn longest ago first, until the rest are within their budget: a zoom
    // or a fade needs only the one it is at now. Sizes that held still are kept as usual.
    void DropPassing();
    bool EvictOldest();
    Entry* FindComposed(Picture& p, std::string_view key);
    // Rasterises, tints and premultiplies an image and keeps it under `key`.
    Entry MakeImage(Picture& p, std::string_view key, int width, int height, std::uint32_t rgb, int orientation);
    // The tint to bake into a texture of `what` (its kind and size): all of it, or its colour
    // alone while the alpha asked for keeps changing.
    std::uint32_t TintToBake(Picture& p, const std::string& what, std::uint32_t rgba);
    Entry RasteriseBucket(Picture& p, int bucket);
    // `from`, when given, is the picture already drawn at this size (taken over and freed);
    // otherwise the SVG is rasterised.
    bool MakePieces(Picture& p, int width, int height, Pieces& out, SDL_Surface* from = nullptr);
    // The picture at width x height stretched from a step kept near that size which was itself
    // rasterised; null when there is none.
    SDL_Surface* ResampleNearStep(const Picture& p, int step, int width, int height) const;

    SDL_Texture* MakeTexture(SDL_Surface* atlas);

    SDL_Renderer* renderer_;
    bool inMemory_ = false;
    std::unordered_map<std::string, std::unique_ptr<Picture>, NameHash, std::equal_to<>> pictures_;
    std::uint64_t frame_ = 0;
    int frameRasters_ = 0;
    size_t exactBytes_ = 0;
    size_t pieceBytes_ = 0;
    size_t checkedBytes_ = 0;  // exactBytes_ when the passing sizes were last looked at
    size_t rasterisations_ = 0;
    bool keeping_ = false;
};

}  // namespace engine::platform
