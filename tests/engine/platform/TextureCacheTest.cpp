// The texture cache's pictures for the offscreen frame: a picture whose drawn size keeps changing
// (a zooming camera) is made at a few size steps rather than at every pixel, one that holds its
// size is made exactly, and the pieces of a tiled backdrop blend only where they are not clear.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/platform/SdlRenderDevice.h"
#include "engine/platform/TextureCache.h"

namespace engine::platform {
namespace {

std::unique_ptr<SdlRenderDevice> Offscreen() {
    SdlRenderDevice::Options o;
    o.width = 256;
    o.height = 256;
    o.offscreen = true;
    return SdlRenderDevice::Create(o);
}

TEST(TextureCacheTest, ASizeThatKeepsChangingIsMadeAtFewStepsThenExactlyOnceItHolds) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    TextureCache& cache = device->textures();
    const char* node = "Game/Skin1/Nodes/node_object";
    // The camera zooms out: the node shrinks from 150 to 90 pixels, a pixel every four frames.
    std::set<std::pair<int, int>> made;
    for (int frame = 0; frame < 240; ++frame) {
        const float size = 150.0f - frame * 0.25f;
        const int asked = static_cast<int>(std::lround(size));
        const TextureCache::Entry e = cache.GetImageNear(node, asked, asked, 0xFFFFFF);
        ASSERT_NE(e.image, nullptr) << "frame " << frame;
        EXPECT_NEAR(e.width, asked, asked * 0.023 + 0.5) << "frame " << frame;
        EXPECT_EQ(e.width, e.height);
        made.insert({e.width, e.height});
        cache.EndFrame();
    }
    // 60 sizes asked; a sixteenth of an octave is about 6 of them here.
    EXPECT_LE(made.size(), 16u);
    // The zoom stops between two steps: the size it holds is made exactly.
    TextureCache::Entry held;
    for (std::uint64_t frame = 0; frame <= TextureCache::kSteadyFrames; ++frame) {
        held = cache.GetImageNear(node, 93, 93, 0xFFFFFF);
        cache.EndFrame();
    }
    EXPECT_EQ(held.width, 93);
    EXPECT_EQ(held.height, 93);
}

TEST(TextureCacheTest, ASpriteSquashedMoreEveryFrameReusesAFewImages) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    TextureCache& cache = device->textures();
    // A bit flattened as it is taken: as wide, two pixels lower every frame.
    std::set<std::pair<int, int>> made;
    for (int frame = 0; frame < 40; ++frame) {
        const int height = 90 - 2 * frame;
        const TextureCache::Entry e = cache.GetImageOrStep("Game/Skin1/Characters/bit_1", 90, height, 0xFFFFFF);
        ASSERT_NE(e.image, nullptr) << "frame " << frame;
        // Never smaller than asked: the caller only ever shrinks it into place.
        EXPECT_GE(e.width, 90);
        EXPECT_GE(e.height, height);
        made.insert({e.width, e.height});
        cache.EndFrame();
    }
    EXPECT_LE(made.size(), 8u);
}

TEST(TextureCacheTest, APictureThatHoldsItsSizeIsMadeExactlyAtOnce) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    TextureCache& cache = device->textures();
    // A backdrop at the screen's size, then at a new screen size: a step a little smaller would
    // leave a seam of the clear colour at the screen's edges.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1080, 1920}, {1536, 2048}, {1080, 1920}}) {
        const TextureCache::Entry e = cache.GetImageNear("Game/Skin1/Background/fill", w, h, 0x2f6b4f);
        ASSERT_NE(e.image, nullptr);
        EXPECT_EQ(e.width, w);
        EXPECT_EQ(e.height, h);
        cache.EndFrame();
    }
}

TEST(TextureCacheTest, TiledPiecesBlendOnlyTheirVisibleParts) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    for (const char* picture : {"Game/Skin1/Background/layer_1",     // rings: clear in their middle
                                "Game/Skin1/Background/layer_2"}) {  // turned squares that overlap
        SCOPED_TRACE(picture);
        const TextureCache::Pieces* pieces = device->textures().GetPieces(picture, 1117.0f);
        ASSERT_NE(pieces, nullptr);
        int split = 0;
        for (const TextureCache::Pieces::Piece& p : pieces->pieces) {
            if (p.parts.empty()) continue;
            ++split;
            // Every visible pixel of the piece is in exactly one part (none lost, none blended
            // twice), and the parts cover less than the piece.
            std::vector<int> covered(static_cast<size_t>(p.width) * p.height, 0);
            long long area = 0;
            for (const auto& part : p.parts) {
                ASSERT_GE(part.x, 0);
                ASSERT_GE(part.y, 0);
                ASSERT_LE(part.x + part.width, p.width);
                ASSERT_LE(part.y + part.height, p.height);
                area += static_cast<long long>(part.width) * part.height;
                for (int y = part.y; y < part.y + part.height; ++y)
                    for (int x = part.x; x < part.x + part.width; ++x) ++covered[static_cast<size_t>(y) * p.width + x];
            }
            EXPECT_LT(area, static_cast<long long>(p.width) * p.height);
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const std::uint32_t px =
                        pieces->premultipliedPixels[static_cast<size_t>(p.atlasY + y) * pieces->atlasWidth + p.atlasX + x];
                    const int n = covered[static_cast<size_t>(y) * p.width + x];
                    ASSERT_LE(n, 1) << x << "," << y;
                    if (px >> 24) {
                        ASSERT_EQ(n, 1) << "visible pixel left out at " << x << "," << y;
                    }
                }
        }
        EXPECT_GT(split, 0);
    }
}

}  // namespace
// The whole picture a step's pieces make up, premultiplied, row by row.
std::vector<std::uint32_t> Whole(const TextureCache::Pieces& pieces) {
    std::vector<std::uint32_t> whole(static_cast<size_t>(pieces.width) * pieces.height, 0u);
    for (const auto& p : pieces.pieces)
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const std::uint32_t px =
                    pieces.premultipliedPixels[static_cast<size_t>(p.atlasY + y) * pieces.atlasWidth + p.atlasX + x];
                if (px) whole[static_cast<size_t>(p.y + y) * pieces.width + p.x + x] = px;
            }
    return whole;
}

TEST(TextureCacheTest, ZoomingTiledPiecesAreStretchedFromARasterisedNeighbourOnly) {
    auto zooming = Offscreen();
    ASSERT_NE(zooming, nullptr);
    for (const char* picture : {"Game/Skin1/Background/layer_0", "Game/Skin1/Background/layer_1",
                                "Game/Skin1/Background/layer_2"}) {
        SCOPED_TRACE(picture);
        // The camera zooms out an eighth of an octave at a time. The steps near the first are
        // stretched from it and look like the picture rasterised at their size; the step three
        // away is rasterised anew rather than stretched from a stretch.
        const struct {
            float pixels;
            bool exact;
        } steps[] = {{1117.0f, true}, {1024.0f, false}, {939.0f, false}, {861.0f, true}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.pixels);
            auto fresh = Offscreen();  // its picture comes straight from the SVG
            ASSERT_NE(fresh, nullptr);
            const TextureCache::Pieces* made = zooming->textures().GetPieces(picture, step.pixels);
            const TextureCache::Pieces* raster = fresh->textures().GetPieces(picture, step.pixels);
            ASSERT_NE(made, nullptr);
            ASSERT_NE(raster, nullptr);
            ASSERT_EQ(made->width, raster->width);
            ASSERT_EQ(made->height, raster->height);
            const std::vector<std::uint32_t> a = Whole(*made), b = Whole(*raster);
            if (step.exact) {
                EXPECT_TRUE(a == b);
                continue;
            }
            // Soft shapes: nearly every pixel within a few levels, and about as much of it drawn (a
            // stretch rounds the faintest edges down).
            long long far = 0, alphaA = 0, alphaB = 0;
            for (size_t i = 0; i < a.size(); ++i) {
                int worst = 0;
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 255) -
                                                     static_cast<int>((b[i] >> shift) & 255)));
                far += worst > 24;
                alphaA += a[i] >> 24;
                alphaB += b[i] >> 24;
            }
            EXPECT_LT(far, static_cast<long long>(a.size()) / 100);
            EXPECT_NEAR(static_cast<double>(alphaA), static_cast<double>(alphaB), 0.05 * static_cast<double>(alphaB));
        }
    }
}

}  // namespace engine::platform
