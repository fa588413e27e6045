#include "engine/platform/TextureCache.h"
#include "engine/platform/DecodedPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/PictureInfo.h"
#include "engine/platform/SvgRaster.h"

namespace engine::platform {

TextureCache::TextureCache(SDL_Renderer* renderer, bool inMemory) : renderer_(renderer), inMemory_(inMemory) {}

TextureCache::~TextureCache() { Clear(); }

namespace {

// A premultiplied ARGB pixel back in plain colours.
Uint32 Unpremultiplied(Uint32 px) {
    const Uint32 a = px >> 24;
    auto plain = [a](Uint32 c) { return a ? std::min<Uint32>(255, (c * 255 + a / 2) / a) : 0; };
    return (a << 24) | (plain((px >> 16) & 255) << 16) | (plain((px >> 8) & 255) << 8) | plain(px & 255);
}
// Exact sizes a picture may get per window of frames, and new rasterisations per frame: more
// and the picture is animating (or a scene is being built), and bucket textures serve.
constexpr int kRastersPerWindow = 6;
constexpr int kRastersPerFrame = 24;
constexpr std::uint64_t kWindowFrames = 30;
constexpr std::uint64_t kKeepFrames = 240;
// A size drawn for fewer frames than this was passing (a zoom, a pop-in, a fade's tints).
constexpr std::uint64_t kSteadyFrames = 30;
// Passing sizes together stay under this many bytes: a screen's opening frames and a zoom leave
// large ones that will not be drawn again, while the small ones of a pulse or a burst of
// particles come round again and are worth keeping.
constexpr std::size_t kPassingBytes = 4u << 20;
// Only pictures of at least this many pixels are looked for among the shipped rasterisations.
constexpr long long kShippedPixels = 256LL * 256;
// A picture whose alpha changed is taken as fading for this many frames.
constexpr std::uint64_t kFadeFrames = 60;
constexpr int kMaxExact = 4096;
// Exact-size, tinted and composed textures together stay under this many bytes; the least
// recently drawn go first, and when even that is not enough the size buckets serve.
constexpr std::size_t kMaxExactBytes = 64u << 20;
// Tints are baked only into pictures up to this many pixels; bigger ones are modulated. A
// tinted backdrop at the size of a large screen is baked too: it is then one plain copy a frame.
constexpr long long kMaxBakedPixels = 2560LL * 2560;

std::size_t Bytes(const TextureCache::Entry& e) { return static_cast<std::size_t>(e.width) * e.height * 4u; }
std::size_t Bytes(const TextureCache::Pieces& p) {
    return static_cast<std::size_t>(p.atlasWidth) * p.atlasHeight * 4u * 2u;  // texture and premultiplied copy
}

void Free(TextureCache::Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.image) pixman_image_unref(e.image);
    e.texture = nullptr;
    e.image = nullptr;
}

void Free(TextureCache::Pieces& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.premultiplied) pixman_image_unref(p.premultiplied);
    for (auto& piece : p.pieces) {
        if (piece.view) pixman_image_unref(piece.view);
        piece.view = nullptr;
    }
    p.texture = nullptr;
    p.premultiplied = nullptr;
}
// Frees what `map` keeps (its `held` member: a texture, or a step of pieces) where `goes` says
// so, taking its bytes off `bytes`.
template <class Map, class Held, class Goes>
void DropKept(Map& map, Held held, std::size_t& bytes, Goes goes) {
    for (auto it = map.begin(); it != map.end();) {
        if (goes(it->second)) {
            auto& what = it->second.*held;
            bytes -= std::min(bytes, Bytes(what));
            Free(what);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

// Pieces are found on a grid of blocks this many pixels wide: finer finds tighter pieces, and
// more of them.
constexpr int kBlock = 8;
// What one more copy costs beyond its pixels, in pixels blended (pixman's set-up of a composite).
constexpr int kPartOverheadPixels = 160;

// The rectangles of piece `id` (its blocks in `group`, a grid `bw` blocks wide; its visible
// pixels inside `box`) that hold visible pixels, from the box's top left: the runs of its blocks
// along each row of blocks, a run over the same columns as the one above joining it, each cut
// to its visible pixels. None when copying the whole box costs about as much (a filled shape).
std::vector<TextureCache::Pieces::Piece::Part> VisibleParts(SDL_Surface* src, const std::vector<int>& group, int bw,
                                                           int id, const SDL_Rect& box) {
    using Part = TextureCache::Pieces::Piece::Part;
    auto visible = [src](int x, int y) {
        return (reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch)[x] >> 24) != 0;
    };
    struct Run {
        int bx0, bx1, by0, by1;  // blocks, ends excluded
    };
    std::vector<Run> runs, open, next;
    const int bx0 = box.x / kBlock, bx1 = (box.x + box.w - 1) / kBlock + 1;
    const int by0 = box.y / kBlock, by1 = (box.y + box.h - 1) / kBlock + 1;
    for (int by = by0; by < by1; ++by) {
        next.clear();
        for (int bx = bx0; bx < bx1;) {
            if (group[static_cast<size_t>(by) * bw + bx] != id) {
                ++bx;
                continue;
            }
            int end = bx;
            while (end < bx1 && group[static_cast<size_t>(by) * bw + end] == id) ++end;
            auto above = std::find_if(open.begin(), open.end(), [&](const Run& r) { return r.bx0 == bx && r.bx1 == end; });
            if (above != open.end()) {
                next.push_back({bx, end, above->by0, by + 1});
                open.erase(above);
            } else {
                next.push_back({bx, end, by, by + 1});
            }
            bx = end;
        }
        runs.insert(runs.end(), open.begin(), open.end());  // runs that end above this row
        open.swap(next);
    }
    runs.insert(runs.end(), open.begin(), open.end());
    std::vector<Part> parts;
    long long cost = 0;
    for (const Run& r : runs) {
        const int x0 = std::max(box.x, r.bx0 * kBlock), x1 = std::min(box.x + box.w, r.bx1 * kBlock);
        const int y0 = std::max(box.y, r.by0 * kBlock), y1 = std::min(box.y + box.h, r.by1 * kBlock);
        int tx0 = x1, ty0 = y1, tx1 = x0, ty1 = y0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (visible(x, y)) {
                    tx0 = std::min(tx0, x);
                    tx1 = std::max(tx1, x + 1);
                    ty0 = std::min(ty0, y);
                    ty1 = std::max(ty1, y + 1);
                }
        if (tx0 >= tx1 || ty0 >= ty1) continue;
        parts.push_back({tx0 - box.x, ty0 - box.y, tx1 - tx0, ty1 - ty0});
        cost += static_cast<long long>(tx1 - tx0) * (ty1 - ty0) + kPartOverheadPixels;
    }
    const long long whole = static_cast<long long>(box.w) * box.h + kPartOverheadPixels;
    if (parts.size() <= 1 || cost * 5 > whole * 4) parts.clear();
    return parts;
}

// Finds the band of fully opaque rows of an ARGB8888 surface; all of them for a surface that has
// no alpha. Returns whether every pixel is opaque.
bool OpaqueRows(SDL_Surface* s, int& top, int& bottom) {
    top = bottom = 0;
    if (!s->format->Amask) {
        bottom = s->h;
        return true;
    }
    if (s->format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    const Uint32 amask = s->format->Amask;
    auto rowOpaque = [s, amask](int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & amask) != amask) return false;
        return true;
    };
    // The longest run of opaque rows.
    int runStart = 0;
    for (int y = 0; y <= s->h; ++y) {
        if (y < s->h && rowOpaque(y)) continue;
        if (y - runStart > bottom - top) {
            top = runStart;
            bottom = y;
        }
        runStart = y + 1;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return top == 0 && bottom == s->h;
}
// An entry holding `s` (which it frees) as a pixman image for compositing into a frame in
// memory, the colour `rgb` (0xRRGGBB) and then each pixel's own alpha multiplied in; no texture.
TextureCache::Entry PremultipliedEntry(SDL_Surface* s, std::uint32_t rgb) {
    TextureCache::Entry e;
    e.width = s->w;
    e.height = s->h;
    e.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, s->w, s->h, nullptr, s->w * 4);
    if (!e.image) {
        SDL_FreeSurface(s);
        return {};
    }
    const Uint32 tr = (rgb >> 16) & 255, tg = (rgb >> 8) & 255, tb = rgb & 255;
    const bool white = (rgb & 0xFFFFFFu) == 0xFFFFFFu;
    auto* out = pixman_image_get_data(e.image);
    const int stride = pixman_image_get_stride(e.image) / 4;
    bool opaque = true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        Uint32* to = out + static_cast<size_t>(y) * stride;
        for (int x = 0; x < s->w; ++x) {
            const Uint32 px = row[x], a = px >> 24;
            opaque = opaque && a == 255;
            // Clear pixels, and untinted opaque ones (most of a large picture or a frame), come
            // out as they are.
            if (px == 0 || (white && a == 255)) {
                to[x] = px;
                continue;
            }
            const Uint32 r = ((px >> 16) & 255) * tr / 255, g = ((px >> 8) & 255) * tg / 255, b = (px & 255) * tb / 255;
            auto mul = [a](Uint32 c) { return (c * a + 127) / 255; };
            to[x] = (a << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
        }
    }
    SDL_FreeSurface(s);
    e.opaque = opaque;
    e.baked = (rgb & 0xFFFFFFu) != 0xFFFFFFu;
    return e;
}
}  // namespace

void TextureCache::Clear() {
    for (auto& [name, p] : pictures_) {
        for (auto& [bucket, e] : p->buckets)
            if (e.texture) SDL_DestroyTexture(e.texture);
        for (auto& [key, x] : p->exact)
            if (x.entry.texture) SDL_DestroyTexture(x.entry.texture);
        for (auto& [key, x] : p->composed) Free(x.entry);
        for (auto& [key, x] : p->steps) Free(x.pieces);
    }
    pictures_.clear();
    exactBytes_ = 0;
    pieceBytes_ = 0;
}

size_t TextureCache::textureCount() const {
    size_t n = 0;
    for (auto& [name, p] : pictures_) n += p->buckets.size() + p->exact.size() + p->composed.size() + p->steps.size();
    return n;
}

void TextureCache::EndFrame() {
    // Only what was made can take the passing sizes over their budget.
    if (exactBytes_ > kPassingBytes && exactBytes_ > checkedBytes_) DropPassing();
    checkedBytes_ = exactBytes_;
    ++frame_;
    frameRasters_ = 0;
    if (frame_ % kWindowFrames != 0) return;
    for (auto& [name, p] : pictures_) {
        p->recentRasters = 0;
        p->lastSizeStarts = p->sizeStarts;
        p->sizeStarts = 0;
        auto stale = [this](const auto& kept) { return frame_ - kept.lastUsed > kKeepFrames; };
        DropKept(p->exact, &Picture::Exact::entry, exactBytes_, stale);
        DropKept(p->composed, &Picture::Exact::entry, exactBytes_, stale);
        for (auto it = p->alphas.begin(); it != p->alphas.end();)
            it = frame_ - it->second.lastUsed > kKeepFrames ? p->alphas.erase(it) : std::next(it);
        for (auto it = p->colours.begin(); it != p->colours.end();)
            it = frame_ - it->second.lastFrame() > kKeepFrames ? p->colours.erase(it) : std::next(it);
        for (auto it = p->held.begin(); it != p->held.end();)
            it = frame_ + 1 - it->second.last > kKeepFrames ? p->held.erase(it) : std::next(it);
        for (auto it = p->slicedAsked.begin(); it != p->slicedAsked.end();)
            it = frame_ + 1 - it->second > kWindowFrames ? p->slicedAsked.erase(it) : std::next(it);
        DropKept(p->steps, &Picture::Stepped::pieces, pieceBytes_, stale);
    }
}

int TextureCache::Step(float pixels) {
    if (!(pixels > 4.0f)) return 4;
    if (pixels >= 4096.0f) return 4096;
    const double eighths = std::round(std::log2(static_cast<double>(pixels)) * 8.0);
    return std::clamp(static_cast<int>(std::lround(std::pow(2.0, eighths / 8.0))), 4, 4096);
}

const TextureCache::Pieces* TextureCache::GetPieces(std::string_view picture, float pixels) {
    Picture* p = Lookup(picture);
    if (p->broken || !p->svg || !(p->natural.x > 0.0f) || !(p->natural.y > 0.0f)) return nullptr;
    const int step = Step(pixels);
    if (auto it = p->steps.find(step); it != p->steps.end()) {
        it->second.lastUsed = frame_;
        return &it->second.pieces;
    }
    // Keep the picture's own aspect: the larger side gets the step size.
    int w = step, h = step;
    if (p->natural.x >= p->natural.y)
        h = std::max(1, static_cast<int>(std::lround(step * p->natural.y / p->natural.x)));
    else
        w = std::max(1, static_cast<int>(std::lround(step * p->natural.x / p->natural.y)));
    Pieces made;
    SDL_Surface* near = ResampleNearStep(*p, step, w, h);
    if (!MakePieces(*p, w, h, made, near)) return nullptr;
    pieceBytes_ += Bytes(made);
    auto& kept = p->steps[step];
    kept.pieces = std::move(made);
    kept.lastUsed = frame_;
    kept.resampled = near != nullptr;
    return &kept.pieces;
}

SDL_Surface* TextureCache::ResampleNearStep(const Picture& p, int step, int w, int h) const {
    // A zooming camera asks for one step after another. Rasterising a large SVG takes tens of
    // milliseconds; stretching the pieces of a step at most two eighth-octaves away takes a few,
    // and the soft shapes of a tiled backdrop look the same. Only a step made from the SVG is
    // stretched, so the blur of a stretch never builds up over a long zoom.
    const Picture::Stepped* from = nullptr;
    int fromSize = 0;
    for (const auto& [size, kept] : p.steps) {
        if (kept.resampled || !kept.pieces.premultiplied || kept.pieces.width <= 0 || kept.pieces.height <= 0) continue;
        // Down by up to two steps, up by one: stretched up, soft edges widen sooner.
        const double eighths = std::log2(static_cast<double>(size) / step) * 8.0;
        if (eighths > 2.01 || eighths < -1.01) continue;
        if (!from || std::abs(size - step) < std::abs(fromSize - step)) {
            from = &kept;
            fromSize = size;
        }
    }
    if (!from) return nullptr;
    const Pieces& src = from->pieces;
    std::vector<std::uint32_t> whole(static_cast<size_t>(src.width) * src.height, 0u);
    pixman_image_t* full = pixman_image_create_bits(PIXMAN_a8r8g8b8, src.width, src.height, whole.data(), src.width * 4);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    pixman_image_t* scaled = out ? pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, static_cast<uint32_t*>(out->pixels), out->pitch)
                                 : nullptr;
    if (!full || !scaled) {
        if (full) pixman_image_unref(full);
        if (scaled) pixman_image_unref(scaled);
        if (out) SDL_FreeSurface(out);
        return nullptr;
    }
    // The pieces hold disjoint pixels, so adding them back gives the whole picture.
    for (const auto& pc : src.pieces)
        if (pc.view)
            pixman_image_composite32(PIXMAN_OP_ADD, pc.view, nullptr, full, 0, 0, 0, 0, pc.x, pc.y, pc.width, pc.height);
    pixman_transform_t t;
    pixman_transform_init_scale(&t, pixman_double_to_fixed(static_cast<double>(src.width) / w),
                                pixman_double_to_fixed(static_cast<double>(src.height) / h));
    pixman_image_set_transform(full, &t);
    pixman_image_set_filter(full, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // The picture is a tile: its edges blend with the opposite ones.
    pixman_image_set_repeat(full, PIXMAN_REPEAT_NORMAL);
    pixman_image_composite32(PIXMAN_OP_SRC, full, nullptr, scaled, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_unref(scaled);
    pixman_image_unref(full);
    // Back to plain colours, as a rasterised SVG comes.
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            row[x] = Unpremultiplied(row[x]);
        }
    }
    return out;
}

bool TextureCache::MakePieces(Picture& p, int w, int h, Pieces& out, SDL_Surface* from) {
    SDL_Surface* src = from ? from : RasteriseSurface(p, w, h);
    if (!src) return false;
    out.width = src->w;
    out.height = src->h;
    // Blocks of kBlock x kBlock pixels that hold anything visible, grouped where they touch.
    const int bw = (src->w + kBlock - 1) / kBlock, bh = (src->h + kBlock - 1) / kBlock;
    auto pixel = [src](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch)[x];
    };
    std::vector<int> group(static_cast<size_t>(bw) * bh, -1);
    std::vector<char> seen(group.size(), 0);
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            bool any = false;
            for (int y = by * kBlock; y < std::min(src->h, (by + 1) * kBlock) && !any; ++y)
                for (int x = bx * kBlock; x < std::min(src->w, (bx + 1) * kBlock); ++x)
                    if (pixel(x, y) >> 24) {
                        any = true;
                        break;
                    }
            seen[static_cast<size_t>(by) * bw + bx] = any;
        }
    // Each group: its blocks, and the bounding box of its visible pixels.
    struct Group {
        int x0, y0, x1, y1;
    };
    std::vector<Group> groups;
    std::vector<int> stack;
    for (size_t start = 0; start < group.size(); ++start) {
        if (!seen[start] || group[start] >= 0) continue;
        const int id = static_cast<int>(groups.size());
        Group g{src->w, src->h, 0, 0};
        group[start] = id;
        stack.assign(1, static_cast<int>(start));
        while (!stack.empty()) {
            const int b = stack.back();
            stack.pop_back();
            const int bx = b % bw, by = b / bw;
            for (int y = by * kBlock; y < std::min(src->h, (by + 1) * kBlock); ++y)
                for (int x = bx * kBlock; x < std::min(src->w, (bx + 1) * kBlock); ++x)
                    if (pixel(x, y) >> 24) {
                        g.x0 = std::min(g.x0, x);
                        g.y0 = std::min(g.y0, y);
                        g.x1 = std::max(g.x1, x + 1);
                        g.y1 = std::max(g.y1, y + 1);
                    }
            const int next[4][2] = {{bx - 1, by}, {bx + 1, by}, {bx, by - 1}, {bx, by + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= bw || n[1] >= bh) continue;
                const size_t k = static_cast<size_t>(n[1]) * bw + n[0];
                if (seen[k] && group[k] < 0) {
                    group[k] = id;
                    stack.push_back(static_cast<int>(k));
                }
            }
        }
        groups.push_back(g);
    }
    // Shelves of a texture as wide as the picture (at most 2048), tallest pieces first.
    std::vector<int> order(groups.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return groups[a].y1 - groups[a].y0 > groups[b].y1 - groups[b].y0;
    });
    const int atlasW = std::clamp(src->w, 1, 2048);
    int x = 0, y = 0, shelf = 0;
    out.pieces.resize(groups.size());
    for (int i : order) {
        const Group& g = groups[i];
        const int gw = g.x1 - g.x0, gh = g.y1 - g.y0;
        if (x + gw > atlasW) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        Pieces::Piece& pc = out.pieces[i];
        pc.x = g.x0;
        pc.y = g.y0;
        pc.atlasX = x;
        pc.atlasY = y;
        pc.width = gw;
        pc.height = gh;
        x += gw;
        shelf = std::max(shelf, gh);
    }
    const int atlasH = y + shelf;
    if (groups.empty() || atlasH <= 0) {
        SDL_FreeSurface(src);
        out.pieces.clear();
        return true;  // a clear picture: nothing to draw
    }
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, atlasW, atlasH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!atlas) {
        SDL_FreeSurface(src);
        return false;
    }
    SDL_FillRect(atlas, nullptr, 0);
    // Only the group's own blocks: a box may reach over pixels of another group.
    for (size_t i = 0; i < groups.size(); ++i) {
        const Pieces::Piece& pc = out.pieces[i];
        for (int py = 0; py < pc.height; ++py) {
            const int sy = pc.y + py;
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(atlas->pixels) + (pc.atlasY + py) * atlas->pitch);
            for (int px = 0; px < pc.width; ++px) {
                const int sx = pc.x + px;
                if (group[static_cast<size_t>(sy / kBlock) * bw + sx / kBlock] == static_cast<int>(i))
                    row[pc.atlasX + px] = pixel(sx, sy);
            }
        }
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        Pieces::Piece& pc = out.pieces[i];
        pc.parts = VisibleParts(src, group, bw, static_cast<int>(i), SDL_Rect{pc.x, pc.y, pc.width, pc.height});
    }
    SDL_FreeSurface(src);
    out.premultipliedPixels.resize(static_cast<size_t>(atlasW) * atlasH);
    for (int y = 0; y < atlasH; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(atlas->pixels) + y * atlas->pitch);
        for (int x = 0; x < atlasW; ++x) {
            const Uint32 px = row[x], a = px >> 24;
            auto mul = [a](Uint32 c) { return (c * a + 127) / 255; };
            out.premultipliedPixels[static_cast<size_t>(y) * atlasW + x] =
                (a << 24) | (mul((px >> 16) & 255) << 16) | (mul((px >> 8) & 255) << 8) | mul(px & 255);
        }
    }
    out.premultiplied = pixman_image_create_bits(PIXMAN_a8r8g8b8, atlasW, atlasH, out.premultipliedPixels.data(), atlasW * 4);
    for (auto& pc : out.pieces) {
        pc.view = pixman_image_create_bits(PIXMAN_a8r8g8b8, pc.width, pc.height,
                                           out.premultipliedPixels.data() + static_cast<size_t>(pc.atlasY) * atlasW + pc.atlasX,
                                           atlasW * 4);
        // Edge pixels repeat outwards, as the software renderer's stretch clamps at the piece.
        if (pc.view) pixman_image_set_repeat(pc.view, PIXMAN_REPEAT_PAD);
    }
    out.atlasWidth = atlasW;
    out.atlasHeight = atlasH;
    // Drawn into memory, the pieces mostly need no texture: it is made when first asked for.
    if (!inMemory_) out.texture = MakeTexture(atlas);
    SDL_FreeSurface(atlas);
    if (!inMemory_ && !out.texture) {
        Free(out);
        out.pieces.clear();
        return false;
    }
    return true;
}

SDL_Texture* TextureCache::MakeTexture(SDL_Surface* atlas) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, atlas);
    if (!t) {
        Log::Warn("Render", "cannot make a texture: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* TextureCache::PiecesTexture(const Pieces& pieces) {
    if (pieces.texture || !pieces.premultiplied) return pieces.texture;
    // Back from premultiplied colours to the plain ones a texture takes.
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, pieces.atlasWidth, pieces.atlasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!atlas) return nullptr;
    for (int y = 0; y < atlas->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(atlas->pixels) + y * atlas->pitch);
        for (int x = 0; x < atlas->w; ++x) {
            row[x] = Unpremultiplied(pieces.premultipliedPixels[static_cast<size_t>(y) * pieces.atlasWidth + x]);
        }
    }
    pieces.texture = MakeTexture(atlas);
    SDL_FreeSurface(atlas);
    return pieces.texture;
}

// Works on doubled base-2 logarithms, so that each whole step is a factor of sqrt(2). For 100
// pixels the doubled logarithm is about 13.29, rounded up to 14, and 2 to the power 14 / 2 gives
// 128.
int TextureCache::Bucket(float pixels) {
    // The comparison is negated so that NaN lands in the smallest bucket too.
    if (!(pixels > 4.0f)) return 4;
    if (pixels >= 4096.0f) return 4096;
    // Half-octave steps: 4, 6, 8, 11, 16, 23, 32, 45, 64, 91, 128, 181, 256, ...
    double steps = std::ceil(std::log2(static_cast<double>(pixels)) * 2.0 - 1e-9);
    // The small subtraction keeps a rounding error in pow from lifting an exact power of two to
    // the next integer, such as 64 to 65.
    return std::clamp(static_cast<int>(std::ceil(std::pow(2.0, steps / 2.0) - 1e-6)), 4, 4096);
}

TextureCache::Picture* TextureCache::Lookup(std::string_view picture) {
    auto it = pictures_.find(picture);
    if (it != pictures_.end()) return it->second.get();
    auto p = std::make_unique<Picture>();
    if (const DecodedPictures::Picture* d = DecodedPictures::Find(picture)) {
        p->decoded = d;
        p->natural = Vector3(static_cast<float>(d->width), static_cast<float>(d->height), 0.0f);
        Picture* raw = p.get();
        pictures_.emplace(std::string(picture), std::move(p));
        return raw;
    }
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

bool TextureCache::SolidColour(std::string_view picture, std::uint32_t& rgb) {
    Picture* p = Lookup(picture);
    if (p->broken) return false;
    if (p->solid < 0) {
        p->solid = 0;
        // Looked at once, small: a picture of one colour is one colour at every size. A source
        // of more than a few elements is a drawing, and parsing it costs as much as a raster.
        const bool few = std::count(p->bytes.begin(), p->bytes.end(), '<') <= 6;
        if (SDL_Surface* s = p->svg && few ? RasteriseSurface(*p, 16, 16) : nullptr) {
            const Uint32 first = *static_cast<const Uint32*>(s->pixels);
            bool same = (first >> 24) == 255;
            for (int y = 0; y < s->h && same; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < s->w && same; ++x) same = row[x] == first;
            }
            if (same) {
                p->solid = 1;
                p->solidRgb = first & 0xFFFFFFu;
            }
            SDL_FreeSurface(s);
        }
    }
    rgb = p->solidRgb;
    return p->solid == 1;
}

bool TextureCache::ClearCentre(std::string_view picture, const float border[4]) {
    Picture* p = Lookup(picture);
    if (p->broken || !(p->natural.x > 0.0f) || !(p->natural.y > 0.0f)) return false;
    const std::string key = fmt::format("{}|{}|{}|{}", border[0], border[1], border[2], border[3]);
    if (auto it = p->clearCentres.find(key); it != p->clearCentres.end()) return it->second;
    bool clear = false;
    const int w = static_cast<int>(std::lround(p->natural.x)), h = static_cast<int>(std::lround(p->natural.y));
    // Nine-slice pictures are small; a large one is not worth looking through.
    SDL_Surface* s = w * h <= 512 * 512 ? RasteriseSurface(*p, w, h) : nullptr;
    if (s) {
        const int x0 = static_cast<int>(std::floor(border[0])), y0 = static_cast<int>(std::floor(border[1]));
        const int x1 = s->w - static_cast<int>(std::floor(border[2])), y1 = s->h - static_cast<int>(std::floor(border[3]));
        clear = x0 < x1 && y0 < y1;
        for (int y = std::max(0, y0); y < std::min(s->h, y1) && clear; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = std::max(0, x0); x < std::min(s->w, x1) && clear; ++x) clear = (row[x] >> 24) == 0;
        }
        SDL_FreeSurface(s);
    }
    p->clearCentres.emplace(key, clear);
    return clear;
}

// A 200 x 100 picture in bucket 64 becomes 64 x 32. The smaller side never falls below 1, and a
// picture without a known natural size is asked for as a square.
TextureCache::Entry TextureCache::RasteriseBucket(Picture& p, int bucket) {
    // Keep the picture's own aspect: the larger side gets the bucket size.
    int w = bucket, h = bucket;
    if (p.natural.x > 0.0f && p.natural.y > 0.0f) {
        if (p.natural.x >= p.natural.y)
            h = std::max(1, static_cast<int>(std::lround(bucket * p.natural.y / p.natural.x)));
        else
            w = std::max(1, static_cast<int>(std::lround(bucket * p.natural.x / p.natural.y)));
    }
    return Rasterise(p, w, h);
}

SDL_Surface* TextureCache::RasteriseSurface(Picture& p, int w, int h) {
    if (p.svg) {
        ++rasterisations_;
        // A large picture at a size it is commonly drawn may come rasterised with the game.
        SDL_Surface* s = static_cast<long long>(w) * h >= kShippedPixels ? SvgRaster::LoadShipped(p.file, p.bytes, w, h) : nullptr;
        if (!s) s = SvgRaster::Rasterise(p.bytes, w, h);
        if (!s) {
            Log::Warn("Render", "cannot decode picture \"{}\": {}", p.file.string(), IMG_GetError());
            p.broken = true;
        }
        return s;
    }
    SDL_Surface* surface = nullptr;
    if (p.decoded) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, p.decoded->width, p.decoded->height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface)
            for (int y = 0; y < surface->h; ++y)
                std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                            p.decoded->pixels.data() + static_cast<size_t>(y) * p.decoded->width,
                            static_cast<size_t>(p.decoded->width) * 4u);
    } else {
        surface = IMG_Load(p.file.string().c_str());
    }
    if (!surface) {
        Log::Warn("Render", "cannot decode picture \"{}\": {}", p.file.string(), IMG_GetError());
        p.broken = true;
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return argb;
}

TextureCache::Entry TextureCache::MakeTexture(SDL_Surface* surface, std::uint32_t rgba) {
    Entry e;
    if (!surface) return e;
    if (rgba != 0xFFFFFFFFu) {
        // Multiply the tint in: r, g, b by the tint's channels, alpha by its alpha.
        Uint32 tr = rgba >> 24, tg = (rgba >> 16) & 255, tb = (rgba >> 8) & 255, ta = rgba & 255;
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                Uint32 px = row[x];
                Uint32 a = (px >> 24) * ta / 255, r = ((px >> 16) & 255) * tr / 255;
                Uint32 g = ((px >> 8) & 255) * tg / 255, b = (px & 255) * tb / 255;
                row[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
        e.baked = true;
    }
    e.opaque = OpaqueRows(surface, e.opaqueTop, e.opaqueBottom);
    SDL_Surface* rgb = nullptr;
    if (e.opaque && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Without an alpha channel a copy with an alpha (a fading backdrop) takes the software
        // renderer's whole-surface blend, several times faster than its per-pixel one. Every
        // alpha is 255, so the same pixels read as XRGB.
        rgb = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32, surface->pitch,
                                                 SDL_PIXELFORMAT_RGB888);
    }
    e.texture = SDL_CreateTextureFromSurface(renderer_, rgb ? rgb : surface);
    if (rgb) SDL_FreeSurface(rgb);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (!e.texture) {
        Log::Warn("Render", "cannot make a texture: {}", SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    return e;
}

TextureCache::Entry TextureCache::Rasterise(Picture& p, int w, int h) {
    Entry e = MakeTexture(RasteriseSurface(p, w, h), 0xFFFFFFFFu);
    e.baked = false;
    // Pictures that came as downloads keep their pixels crisp when drawn larger.
    if (p.decoded && e.texture) SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
    return e;
}

void TextureCache::DropPassing() {
    // Not drawn in this frame or the last, and drawn for a moment only.
    auto passing = [this](const auto& kept) {
        return !kept.intoKept && kept.lastUsed + 1 < frame_ && kept.lastUsed - kept.made < kSteadyFrames;
    };
    std::vector<std::pair<std::uint64_t, std::size_t>> seen;  // when last drawn, bytes
    std::size_t total = 0;
    auto note = [&](const auto& map) {
        for (const auto& [key, kept] : map)
            if (passing(kept)) {
                seen.emplace_back(kept.lastUsed, Bytes(kept.entry));
                total += seen.back().second;
            }
    };
    for (auto& [name, p] : pictures_) {
        note(p->exact);
        note(p->composed);
    }
    if (total <= kPassingBytes) return;
    // The ones drawn longest ago go first, until the rest fit.
    std::sort(seen.begin(), seen.end());
    std::uint64_t until = 0;
    for (const auto& [used, bytes] : seen) {
        if (total <= kPassingBytes) break;
        total -= bytes;
        until = used;
    }
    auto goes = [&](const auto& kept) { return passing(kept) && kept.lastUsed <= until; };
    for (auto& [name, p] : pictures_) {
        DropKept(p->exact, &Picture::Exact::entry, exactBytes_, goes);
        DropKept(p->composed, &Picture::Exact::entry, exactBytes_, goes);
    }
}

// A true answer has already charged both counters and made room, so it is asked for only when a
// texture is about to be made. The bytes are not added here; callers add them once the texture
// exists.
bool TextureCache::Budget(Picture& p, int width, int height) {
    if (p.recentRasters >= kRastersPerWindow || frameRasters_ >= kRastersPerFrame) return false;
    std::size_t need = static_cast<std::size_t>(width) * height * 4u;
    // A 4096 x 4096 texture needs 67108864 bytes, exactly the limit, so it passes here but must
    // then have all other counted textures evicted.
    if (need > kMaxExactBytes) return false;
    while (exactBytes_ + need > kMaxExactBytes)
        if (!EvictOldest()) return false;
    ++p.recentRasters;
    ++frameRasters_;
    return true;
}

bool TextureCache::EvictOldest() {
    // The exact-size texture drawn longest ago, but never one drawn in this frame.
    std::uint64_t oldest = frame_;
    Picture* owner = nullptr;
    bool composed = false;
    std::uint64_t exactKey = 0;
    std::string composedKey;
    for (auto& [name, p] : pictures_) {
        for (auto& [key, x] : p->exact)
            if (x.lastUsed < oldest) {
                oldest = x.lastUsed;
                owner = p.get();
                composed = false;
                exactKey = key;
            }
        for (auto& [key, x] : p->composed)
            if (x.lastUsed < oldest) {
                oldest = x.lastUsed;
                owner = p.get();
                composed = true;
                composedKey = key;
            }
    }
    if (!owner) return false;
    Entry e;
    if (composed) {
        e = owner->composed[composedKey].entry;
        owner->composed.erase(composedKey);
    } else {
        e = owner->exact[exactKey].entry;
        owner->exact.erase(exactKey);
    }
    exactBytes_ -= std::min(exactBytes_, Bytes(e));
    Free(e);
    return true;
}

TextureCache::Entry* TextureCache::FindComposed(Picture& p, std::string_view key) {
    auto it = p.composed.find(key);
    if (it == p.composed.end()) return nullptr;
    it->second.lastUsed = frame_;
    it->second.intoKept = it->second.intoKept || keeping_;
    return &it->second.entry;
}

// Takes over src: the caller gets back either the same surface or a turned copy, with src freed in
// the second case. Pixels are moved as whole 32-bit values.
SDL_Surface* TextureCache::Orient(SDL_Surface* src, int orientation) {
    if (!src || orientation == 0) return src;
    bool fx = orientation & 1, fy = orientation & 2;
    // Orientation 5, for example, is a left-right mirror (bit 0) followed by one quarter turn
    // (bits 2-3 hold 1).
    int turns = (orientation >> 2) & 3;
    int w = src->w, h = src->h, ow = turns % 2 ? h : w, oh = turns % 2 ? w : h;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return src;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        for (int x = 0; x < w; ++x) {
            int mx = fx ? w - 1 - x : x, my = fy ? h - 1 - y : y;  // mirrored first
            int ox = mx, oy = my;
            // In a 3 x 2 picture one turn sends the top-left pixel (0, 0) to (1, 0), the top-right
            // corner of the 2 x 3 result.
            if (turns == 1) { ox = h - 1 - my; oy = mx; }         // clockwise on screen (y down)
            else if (turns == 2) { ox = w - 1 - mx; oy = h - 1 - my; }
            else if (turns == 3) { ox = my; oy = w - 1 - mx; }
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + oy * out->pitch)[ox] = row[x];
        }
    }
    SDL_FreeSurface(src);
    return out;
}

std::uint32_t TextureCache::TintToBake(Picture& p, const std::string& what, std::uint32_t rgba) {
    Picture::Alphas& seen = p.alphas[fmt::format("{}#{:06x}", what, rgba >> 8)];
    const std::uint32_t alpha = rgba & 0xFFu;
    if (seen.lastUsed != 0 && seen.alpha != alpha) seen.fadingUntil = frame_ + kFadeFrames;
    seen.alpha = alpha;
    seen.lastUsed = std::max<std::uint64_t>(frame_, 1);
    return frame_ < seen.fadingUntil ? (rgba | 0xFFu) : rgba;
}

TextureCache::Entry TextureCache::GetExactTinted(std::string_view picture, int width, int height, std::uint32_t rgba,
                                                 int orientation) {
    Picture* p = Lookup(picture);
    if (p->broken) return {};
    const std::uint32_t bake = TintToBake(*p, fmt::format("t{}x{}o{}", width, height, orientation), rgba);
    auto plain = [&] {
        Entry e = GetExact(picture, width, height);
        e.alphaBaked = (rgba & 0xFFu) == 0xFFu;
        return e;
    };
    if (bake == 0xFFFFFFFFu && orientation == 0) return plain();
    if (orientation == 0 && static_cast<long long>(width) * height > kMaxBakedPixels) return plain();
    if (static_cast<long long>(width) * height > kMaxBakedPixels) return {};
    const bool upright = orientation == 0;
    if (!p->svg || width < 1 || height < 1 || width > kMaxExact || height > kMaxExact) return upright ? plain() : Entry{};
    std::string key = fmt::format("t{}x{}#{:08x}o{}", width, height, bake, orientation);
    if (Entry* e = FindComposed(*p, key)) return *e;
    if (!Budget(*p, width, height)) return upright ? plain() : Entry{};
    Entry e = MakeTexture(Orient(RasteriseSurface(*p, width, height), orientation), bake);
    if (p->broken || !e.texture) return {};
    e.alphaBaked = (bake & 0xFFu) == (rgba & 0xFFu);
    p->composed.emplace(key, Picture::Exact{e, frame_, frame_, keeping_});
    exactBytes_ += Bytes(e);
    return e;
}

TextureCache::Picture* TextureCache::ImageSource(std::string_view picture, int width, int height) {
    Picture* p = Lookup(picture);
    if (p->broken || !p->svg || width < 1 || height < 1 || width > kMaxExact || height > kMaxExact ||
        static_cast<long long>(width) * height > kMaxBakedPixels)
        return nullptr;
    return p;
}

TextureCache::ImageKeyText TextureCache::ImageKey(int width, int height, std::uint32_t rgb, int orientation) {
    ImageKeyText key;
    const auto written = fmt::format_to_n(key.text, sizeof key.text, "p{}x{}#{:06x}o{}", width, height, rgb, orientation);
    key.size = std::min(written.size, sizeof key.text);
    return key;
}

TextureCache::Entry TextureCache::GetImage(std::string_view picture, int width, int height, std::uint32_t rgb, int orientation) {
    Picture* p = ImageSource(picture, width, height);
    if (!p) return {};
    rgb &= 0xFFFFFFu;
    const ImageKeyText key = ImageKey(width, height, rgb, orientation);
    if (Entry* e = FindComposed(*p, key)) return *e;
    if (!Budget(*p, width, height)) return {};
    return MakeImage(*p, key, width, height, rgb, orientation);
}

bool TextureCache::SlicedResizing(std::string_view picture, int width, int height) {
    Picture* p = Lookup(picture);
    if (p->broken || !p->svg) return false;
    return p->slicedSizes.Ask(frame_, (static_cast<std::uint64_t>(width) << 32) | static_cast<std::uint32_t>(height));
}

bool TextureCache::Recolouring(std::string_view picture, int width, int height, std::uint32_t rgb) {
    Picture* p = Lookup(picture);
    if (p->broken || !p->svg) return false;
    const std::uint64_t size = (static_cast<std::uint64_t>(width) << 32) | static_cast<std::uint32_t>(height);
    return p->colours[size].Ask(frame_, rgb & 0xFFFFFFu);
}

TextureCache::Entry TextureCache::GetImageOrStep(std::string_view picture, int width, int height, std::uint32_t rgb) {
    Picture* p = Lookup(picture);
    if (p->broken || !p->svg || width < 1 || height < 1) return {};
    const bool resizing = p->sizes.Ask(frame_, (static_cast<std::uint64_t>(width) << 32) | static_cast<std::uint32_t>(height));
    const ImageKeyText key = ImageKey(width, height, rgb & 0xFFFFFFu, 0);
    if (!resizing || FindComposed(*p, key)) return GetImageNear(picture, width, height, rgb);
    // At or above the size, so that the image is only ever shrunk a little (never blurred
    // by enlarging), and coarse, so that a part growing by a few percent a frame keeps it;
    // each side on its own, so that a sprite squashed a little more every frame (a bit
    // flattened as it is taken) keeps it too.
    return GetStepImage(picture, Bucket(static_cast<float>(width)), Bucket(static_cast<float>(height)), rgb);
}

int TextureCache::FineStep(float pixels) {
    if (!(pixels > 4.0f)) return 4;
    if (pixels >= 4096.0f) return 4096;
    const double sixteenths = std::round(std::log2(static_cast<double>(pixels)) * 16.0);
    return std::clamp(static_cast<int>(std::lround(std::pow(2.0, sixteenths / 16.0))), 4, 4096);
}

TextureCache::Entry TextureCache::GetImageNear(std::string_view picture, int width, int height, std::uint32_t rgb,
                                               int orientation) {
    Picture* p = ImageSource(picture, width, height);
    if (!p) return {};
    rgb &= 0xFFFFFFu;
    const ImageKeyText key = ImageKey(width, height, rgb, orientation);
    if (Entry* e = FindComposed(*p, key)) return *e;
    Picture::Held& held = p->held[(static_cast<std::uint64_t>(width) << 20) | (static_cast<std::uint64_t>(height) << 4) |
                                  static_cast<std::uint64_t>(orientation & 15)];
    const std::uint64_t now = frame_ + 1;  // frames counted from 1 here: 0 is never
    if (held.last == 0 || held.last + 1 < now) {
        held.since = now;
        ++p->sizeStarts;
    }
    const bool still = p->sizeStarts + p->lastSizeStarts < kChangingSizes;
    held.last = now;
    if ((still || now - held.since >= kSteadyFrames) && Budget(*p, width, height))
        return MakeImage(*p, key, width, height, rgb, orientation);
    const int larger = std::max(width, height), step = FineStep(static_cast<float>(larger));
    const double k = static_cast<double>(step) / larger;
    const int sw = width >= height ? step : std::max(1, static_cast<int>(std::lround(width * k)));
    const int sh = height > width ? step : std::max(1, static_cast<int>(std::lround(height * k)));
    const ImageKeyText stepKey = ImageKey(sw, sh, rgb, orientation);
    Entry e;
    if (Entry* kept = FindComposed(*p, stepKey)) e = *kept;
    else if (Budget(*p, sw, sh)) e = MakeImage(*p, stepKey, sw, sh, rgb, orientation);
    e.nearStep = e.image && (sw != width || sh != height);
    return e;
}

TextureCache::Entry TextureCache::GetStepImage(std::string_view picture, int width, int height, std::uint32_t rgb,
                                              int orientation) {
    Picture* p = ImageSource(picture, width, height);
    if (!p) return {};
    rgb &= 0xFFFFFFu;
    const ImageKeyText key = ImageKey(width, height, rgb, orientation);
    if (Entry* e = FindComposed(*p, key)) return *e;
    const std::size_t need = static_cast<std::size_t>(width) * height * 4u;
    while (exactBytes_ + need > kMaxExactBytes)
        if (!EvictOldest()) return {};
    return MakeImage(*p, key, width, height, rgb, orientation);
}

TextureCache::Entry TextureCache::MakeImage(Picture& picture, std::string_view key, int width, int height, std::uint32_t rgb,
                                            int orientation) {
    Picture* p = &picture;
    SDL_Surface* s = Orient(RasteriseSurface(*p, width, height), orientation);
    if (!s) return {};
    Entry e = PremultipliedEntry(s, rgb);
    if (!e.image) return {};
    p->composed.emplace(key, Picture::Exact{e, frame_, frame_, keeping_});
    exactBytes_ += Bytes(e);
    return e;
}

TextureCache::Entry TextureCache::GetSliced(std::string_view picture, int width, int height, const float border[4],
                                            float scale, std::uint32_t rgba, bool steadyOnly, bool inMemory) {
    Picture* p = Lookup(picture);
    if (p->broken || !p->svg || width < 1 || height < 1 || width > kMaxExact || height > kMaxExact) return {};
    const std::string what = fmt::format("{}{}x{}|{}|{}|{}|{}|{}", inMemory ? 'm' : 's', width, height, border[0], border[1],
                                         border[2], border[3], scale);
    // In memory the alpha is applied per copy anyway: only the colour is baked.
    const std::uint32_t bake = inMemory ? (rgba | 0xFFu) : TintToBake(*p, what, rgba);
    const std::string key = fmt::format("{}#{:08x}", what, bake);
    if (Entry* e = FindComposed(*p, key)) return *e;
    if (steadyOnly) {
        std::uint64_t& asked = p->slicedAsked[key];
        const bool steady = asked != 0 && asked < frame_ + 1 && frame_ + 1 - asked <= 2;
        asked = frame_ + 1;
        if (!steady) return {};
    }
    if (p->natural.x <= 0.0f || p->natural.y <= 0.0f || !Budget(*p, width, height)) return {};
    int bucket = Bucket(std::max(p->natural.x, p->natural.y) * scale);
    int bw = bucket, bh = bucket;
    if (p->natural.x >= p->natural.y) bh = std::max(1, static_cast<int>(std::lround(bucket * p->natural.y / p->natural.x)));
    else bw = std::max(1, static_cast<int>(std::lround(bucket * p->natural.x / p->natural.y)));
    SDL_Surface* src = RasteriseSurface(*p, bw, bh);
    if (!src) return {};
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) {
        SDL_FreeSurface(src);
        return {};
    }
    SDL_FillRect(dst, nullptr, 0);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    // Borders: left, top, right, bottom in picture pixels, shrunk together when they do not fit.
    float tx = bw / p->natural.x, ty = bh / p->natural.y;
    float l = border[0] * scale, t = border[1] * scale, r = border[2] * scale, b = border[3] * scale;
    if (l + r > width && l + r > 0) { float k = width / (l + r); l *= k; r *= k; }
    if (t + b > height && t + b > 0) { float k = height / (t + b); t *= k; b *= k; }
    const int dx[4] = {0, static_cast<int>(std::lround(l)), width - static_cast<int>(std::lround(r)), width};
    const int dy[4] = {0, static_cast<int>(std::lround(t)), height - static_cast<int>(std::lround(b)), height};
    const int sx[4] = {0, static_cast<int>(std::lround(border[0] * tx)), bw - static_cast<int>(std::lround(border[2] * tx)), bw};
    const int sy[4] = {0, static_cast<int>(std::lround(border[1] * ty)), bh - static_cast<int>(std::lround(border[3] * ty)), bh};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            SDL_Rect sr{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            SDL_Rect dr{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (sr.w <= 0 || sr.h <= 0 || dr.w <= 0 || dr.h <= 0) continue;
            SDL_BlitScaled(src, &sr, dst, &dr);
        }
    SDL_FreeSurface(src);
    Entry e = inMemory ? PremultipliedEntry(dst, bake >> 8) : MakeTexture(dst, bake);
    if (!e.texture && !e.image) return {};
    e.baked = bake != 0xFFFFFFFFu;
    e.alphaBaked = (bake & 0xFFu) == (rgba & 0xFFu);
    p->composed.emplace(key, Picture::Exact{e, frame_, frame_, keeping_});
    exactBytes_ += Bytes(e);
    return e;
}

// Bucket textures are neither charged to Budget nor counted in exactBytes_, which lets this serve
// as the fallback when Budget refuses. Formats other than SVG use key 0 whatever size is asked
// for.
TextureCache::Entry TextureCache::Get(std::string_view picture, float pixels) {
    Picture* p = Lookup(picture);
    if (p->broken) return {};
    int bucket = p->svg ? Bucket(pixels) : 0;
    auto it = p->buckets.find(bucket);
    if (it != p->buckets.end()) return it->second;
    Entry e = p->svg ? RasteriseBucket(*p, bucket) : Rasterise(*p, 0, 0);
    // Rasterising may have just set the flag, so it is tested again before anything is stored.
    if (p->broken) return {};
    p->buckets.emplace(bucket, e);
    return e;
}

TextureCache::Entry TextureCache::GetExact(std::string_view picture, int width, int height) {
    Picture* p = Lookup(picture);
    if (p->broken) return {};
    if (!p->svg || width < 1 || height < 1 || width > kMaxExact || height > kMaxExact)
        return Get(picture, static_cast<float>(std::max(width, height)));
    std::uint64_t key = (static_cast<std::uint64_t>(width) << 32) | static_cast<std::uint32_t>(height);
    auto it = p->exact.find(key);
    if (it != p->exact.end()) {
        it->second.lastUsed = frame_;
        it->second.intoKept = it->second.intoKept || keeping_;
        return it->second.entry;
    }
    if (!Budget(*p, width, height)) return Get(picture, static_cast<float>(std::max(width, height)));
    Entry e = Rasterise(*p, width, height);
    if (p->broken) return {};
    p->exact.emplace(key, Picture::Exact{e, frame_, frame_, keeping_});
    exactBytes_ += Bytes(e);
    return e;
}

}  // namespace engine::platform
