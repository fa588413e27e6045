// Drawing on SDL's software renderer, offscreen: what lands in which pixel.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CachedGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class SdlDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SdlRenderDevice::Options o;
        o.width = 200;
        o.height = 200;
        o.offscreen = true;
        device = platform::SdlRenderDevice::Create(o);
        ASSERT_NE(device, nullptr);
    }
    // The colour at a device pixel (top-left origin) as 0xRRGGBB.
    std::uint32_t Pixel(int x, int y) {
        Uint32 px = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(device->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        return px & 0xFFFFFF;
    }
    platform::RenderDevice::Sprite Arrow(float angle) {
        platform::RenderDevice::Sprite s;
        s.picture = "Game/Skin1/Nodes/path_arrow";  // a white head pointing right
        s.pivot = {100, 100};
        s.width = s.height = 100;
        s.angle = angle;
        return s;
    }
    // A full-screen camera at 100 px per unit over black.
    static Camera* MakeCamera(const char* name, bool cached) {
        GameObject* o = GameObject::Create(name);
        o->SetPosition({0, 0, -10});
        auto* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(1.0f);
        c->backgroundColor = Color::Black();
        c->cacheDrawing = cached;
        return c;
    }
    std::unique_ptr<platform::SdlRenderDevice> device;
};

TEST_F(SdlDrawingTest, TintMultipliesThePicture) {
    device->BeginFrame(Color::Black());
    platform::RenderDevice::Sprite s = Arrow(0);
    s.picture = "UI/white";
    s.color = Color(1, 0, 0, 1);
    device->DrawSprite(s);
    EXPECT_EQ(Pixel(100, 100), 0xFF0000u);
    EXPECT_EQ(Pixel(10, 10), 0x000000u);
    s.color = Color(0, 0, 1, 0.5f);  // half over the red
    // There is no BeginFrame in between, so this draw blends with the red already there.
    device->DrawSprite(s);
    std::uint32_t mixed = Pixel(100, 100);
    // Red keeps 255 * 0.5 and blue adds 255 * 0.5. The tolerance of 2 allows for rounding in the
    // blend.
    EXPECT_NEAR(static_cast<int>(mixed >> 16), 127, 2);
    EXPECT_NEAR(static_cast<int>(mixed & 255), 128, 2);
}

// Quarter turns take a baked picture, other angles a turned copy: the head must point the same
// way either way (clockwise on screen), mirrored or not.
TEST_F(SdlDrawingTest, TurnedSpritesPointWhereTheAngleSays) {
    struct Case {
        float angle;
        int tipX, tipY, tailX, tailY;
    } cases[] = {{0, 140, 100, 60, 100}, {90, 100, 140, 100, 60}, {180, 60, 100, 140, 100}, {-90, 100, 60, 100, 140},
                 {45, 128, 128, 72, 72}};
    for (const auto& c : cases) {
        device->BeginFrame(Color::Black());
        device->DrawSprite(Arrow(c.angle));
        EXPECT_EQ(Pixel(c.tipX, c.tipY), 0xFFFFFFu) << c.angle;
        EXPECT_EQ(Pixel(c.tailX, c.tailY), 0x000000u) << c.angle;
    }
    platform::RenderDevice::Sprite mirrored = Arrow(0);
    mirrored.flipX = true;
    device->BeginFrame(Color::Black());
    device->DrawSprite(mirrored);
    EXPECT_EQ(Pixel(60, 100), 0xFFFFFFu);
    EXPECT_EQ(Pixel(140, 100), 0x000000u);
    mirrored.angle = 45;  // mirrored first, then turned: up and to the left
    device->BeginFrame(Color::Black());
    device->DrawSprite(mirrored);
    EXPECT_EQ(Pixel(72, 72), 0xFFFFFFu);
    EXPECT_EQ(Pixel(128, 128), 0x000000u);
}

// A see-through copy keeps its alpha whether it is upright, turned by quarters, mirrored or
// turned freely, drawn straight into the frame or into an offscreen layer first.
TEST_F(SdlDrawingTest, SeeThroughCopiesKeepTheirAlphaHoweverTheyAreTurned) {
    struct Case {
        float angle;
        bool flipX;
    } cases[] = {{0, false}, {90, false}, {180, false}, {0, true}, {45, false}};
    for (bool onLayer : {false, true})
        for (const auto& c : cases) {
            platform::RenderDevice::Sprite s = Arrow(c.angle);
            s.flipX = c.flipX;
            s.color = Color(1, 1, 1, 0.5f);
            if (onLayer) {
                ASSERT_TRUE(device->BeginLayer(1, Color::Black()));
                device->DrawSprite(s);
                device->EndLayer();
                device->BeginFrame(Color::Black());
                device->DrawLayer(1, true);
            } else {
                device->BeginFrame(Color::Black());
                device->DrawSprite(s);
            }
            for (int shift : {0, 8, 16})
                EXPECT_NEAR(static_cast<int>((Pixel(100, 100) >> shift) & 255), 128, 3)
                    << "angle " << c.angle << (c.flipX ? ", mirrored" : "") << (onLayer ? ", on a layer" : "");
            device->Present();
        }
}

TEST_F(SdlDrawingTest, CachedCameraRedrawsWhenItsSceneChanges) {
    Engine engine;
    SceneRenderer renderer(engine, *device);
    MakeCamera("BackgroundCamera", true);
    GameObject* block = GameObject::Create("Block");
    block->SetPosition({-0.5f, 0, 0});
    block->SetLocalScale({5, 5, 1});  // the 8 px picture, 40 px wide
    auto* s = block->AddComponent<SpriteRenderer>();
    s->sprite = "UI/white";
    renderer.Render();
    EXPECT_EQ(Pixel(50, 100), 0xFFFFFFu);
    renderer.Render();  // unchanged: from the cached picture
    EXPECT_EQ(Pixel(50, 100), 0xFFFFFFu);
    block->SetPosition({0.5f, 0, 0});
    renderer.Render();
    EXPECT_EQ(Pixel(50, 100), 0x000000u);
    EXPECT_EQ(Pixel(150, 100), 0xFFFFFFu);
    s->color = Color(0, 1, 0);
    renderer.Render();
    EXPECT_EQ(Pixel(150, 100), 0x00FF00u);
}

// A camera that keeps moving (a runner's) holds nothing still: the frame of memory its picture
// took goes after a moment, and comes back once the camera holds still again.
TEST_F(SdlDrawingTest, ACameraOnTheMoveLetsItsPictureGo) {
    Engine engine;
    SceneRenderer renderer(engine, *device);
    Camera* cam = MakeCamera("BackgroundCamera", true);
    GameObject* block = GameObject::Create("Block");
    block->SetLocalScale({5, 5, 1});  // the 8 px picture, 40 px wide
    block->AddComponent<SpriteRenderer>()->sprite = "UI/white";
    auto frame = [&] {
        renderer.Render();
        device->Present();
    };
    frame();
    frame();
    EXPECT_TRUE(device->HasLayer(SceneRenderer::kCacheLayer));
    for (int i = 0; i < 100; ++i) {
        cam->gameObject()->SetPosition({0.001f * i, 0, -10});
        frame();
    }
    EXPECT_FALSE(device->HasLayer(SceneRenderer::kCacheLayer));
    EXPECT_EQ(Pixel(100, 100), 0xFFFFFFu);
    frame();
    frame();
    EXPECT_TRUE(device->HasLayer(SceneRenderer::kCacheLayer));
    EXPECT_EQ(Pixel(100, 100), 0xFFFFFFu);
}

// A camera with a viewport band draws nothing outside it, however large its pictures, and the
// full-screen camera after it is not held to the band.
TEST_F(SdlDrawingTest, ACameraDrawsOnlyInsideItsViewport) {
    Engine engine;
    SceneRenderer renderer(engine, *device);
    GameObject* bandObj = GameObject::Create("Band");
    bandObj->SetPosition({0, 0, -10});
    auto* band = bandObj->AddComponent<Camera>();
    band->SetOrthographicSize(1.0f);
    band->viewport = Rect(0.0f, 0.25f, 1.0f, 0.5f);  // rows 50 to 150 of the 200
    band->backgroundColor = Color(0, 0, 1);
    band->cullingMask = 1u << 8;
    GameObject* big = GameObject::Create("Big");
    big->SetLayer(8);
    big->SetLocalScale({100, 100, 1});  // far larger than the view
    big->AddComponent<SpriteRenderer>()->sprite = "UI/white";
    GameObject* overObj = GameObject::Create("Over");
    overObj->SetPosition({0, 0, -10});
    auto* over = overObj->AddComponent<Camera>();
    over->SetOrthographicSize(1.0f);
    over->depth = 1;
    over->clearFlags = Camera::ClearFlags::DepthOnly;
    over->cullingMask = 1u << 9;
    GameObject* corner = GameObject::Create("Corner");
    corner->SetLayer(9);
    corner->SetPosition({-0.8f, 0.8f, 0});  // the top-left corner, outside the band
    corner->AddComponent<SpriteRenderer>()->sprite = "UI/white";
    renderer.clearColor = Color::Black();
    renderer.Render();
    int insideRows = 0;
    for (int y = 0; y < 200; ++y) insideRows += Pixel(100, y) == 0xFFFFFFu ? 1 : 0;
    EXPECT_EQ(insideRows, 100);
    EXPECT_EQ(Pixel(100, 49), 0x000000u);
    EXPECT_EQ(Pixel(100, 50), 0xFFFFFFu);
    EXPECT_EQ(Pixel(100, 149), 0xFFFFFFu);
    EXPECT_EQ(Pixel(100, 150), 0x000000u);
    EXPECT_EQ(Pixel(20, 20), 0xFFFFFFu);  // the later full-screen camera draws where it likes
}

// The still draws of the cameras after a caching first camera join its picture; moving ones
// are drawn each frame, and a still one that changes or goes away is drawn anew.
TEST_F(SdlDrawingTest, StillPartsOfLaterCamerasAreCachedAndKeptCorrect) {
    Engine engine;
    SceneRenderer renderer(engine, *device);
    auto camera = [](const char* name, float depth, bool first) {
        GameObject* o = GameObject::Create(name);
        o->SetPosition({0, 0, -10});
        auto* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(1.0f);
        c->depth = depth;
        c->backgroundColor = Color::Black();
        c->cacheDrawing = first;
        // A later camera that cleared the colour would wipe out what the first one drew.
        if (!first) c->clearFlags = Camera::ClearFlags::DepthOnly;
        // The masks are complementary, so no object is drawn by both cameras. The blocks are never
        // put on layer 8, so all of them belong to the second camera and the first contributes
        // only its background.
        c->cullingMask = first ? 1u << 8 : ~(1u << 8);
        return c;
    };
    camera("Background", -1, true);
    camera("Level", 0, false);
    auto block = [](const char* name, Vector3 at, Color colour, int order) {
        GameObject* go = GameObject::Create(name);
        go->SetPosition(at);
        go->SetLocalScale({3, 3, 1});  // 24 px
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = "UI/white";
        s->color = colour;
        s->sortingOrder = order;
        return s;
    };
    SpriteRenderer* still = block("Still", {-0.5f, 0.5f, 0}, Color::White(), 0);
    SpriteRenderer* moving = block("Moving", {-0.5f, -0.5f, 0}, Color(0, 1, 0), 1);
    // Several frames, so that the still block is checked when first drawn and again once it can
    // come from the cached picture.
    for (int frame = 0; frame < 4; ++frame) {
        moving->gameObject()->SetPosition({-0.5f + 0.25f * frame, -0.5f, 0});
        renderer.Render();
        EXPECT_EQ(Pixel(50, 50), 0xFFFFFFu) << frame;
        // A quarter unit per frame is 25 pixels, so the block's centre goes through 50, 75, 100
        // and 125 in row 150.
        EXPECT_EQ(Pixel(50 + 25 * frame, 150), 0x00FF00u) << frame;
        if (frame > 0) {
            // The left edge of the previous position. The step of 25 pixels is wider than the
            // 24-pixel block, so nothing covers it now: in frame 1 this is pixel 38, while the
            // block starts at 63.
            EXPECT_EQ(Pixel(50 + 25 * (frame - 1) - 12, 150), 0x000000u) << frame;  // no trail
        }
    }
    still->color = Color(1, 0, 0);
    renderer.Render();
    EXPECT_EQ(Pixel(50, 50), 0xFF0000u);
    // Rendered a second time because the frame after a change may come from a rebuilt cache, which
    // must show the new colour too.
    renderer.Render();
    EXPECT_EQ(Pixel(50, 50), 0xFF0000u);
    still->gameObject()->SetActive(false);
    renderer.Render();
    // The block must vanish at once, and the frame after must not bring it back from an older
    // picture.
    EXPECT_EQ(Pixel(50, 50), 0x000000u);
    renderer.Render();
    EXPECT_EQ(Pixel(50, 50), 0x000000u);
}

// A sprite that counts its draws (to see what a cached camera draws again).
class CountedSprite : public SpriteRenderer {
public:
    int draws = 0;
    void Draw(const DrawContext& context) override {
        ++draws;
        SpriteRenderer::Draw(context);
    }
};

// When something drawn after the cached part stops moving (a play that ended), the cached
// picture is drawn on: what it held is not drawn again, and the frame stays right.
TEST_F(SdlDrawingTest, CachedPictureGrowsByWhatStopsMovingWithoutRedrawingWhatItHeld) {
    Engine engine;
    SceneRenderer renderer(engine, *device);
    MakeCamera("Camera", true);
    auto block = [](const char* name, Vector3 at, Color colour, int order, auto* kind) {
        GameObject* go = GameObject::Create(name);
        go->SetPosition(at);
        go->SetLocalScale({3, 3, 1});  // 24 px
        auto* s = go->AddComponent<std::remove_pointer_t<decltype(kind)>>();
        s->sprite = "UI/white";
        s->color = colour;
        s->sortingOrder = order;
        return s;
    };
    CountedSprite* back = block("Back", {-0.5f, 0.5f, 0}, Color(1, 0, 0), 0, static_cast<CountedSprite*>(nullptr));
    SpriteRenderer* mover = block("Mover", {-0.5f, -0.5f, 0}, Color(0, 1, 0), 1, static_cast<SpriteRenderer*>(nullptr));
    CountedSprite* front = block("Front", {0.5f, 0.5f, 0}, Color(0, 0, 1), 2, static_cast<CountedSprite*>(nullptr));
    for (int frame = 0; frame < 3; ++frame) {
        mover->gameObject()->SetPosition({-0.5f + 0.25f * frame, -0.5f, 0});
        renderer.Render();
    }
    const int backDraws = back->draws, frontDraws = front->draws;
    EXPECT_EQ(backDraws, 2);  // the first frame, and into the picture once the camera held still
    for (int frame = 0; frame < 3; ++frame) {
        renderer.Render();  // the mover stands still from now on
        EXPECT_EQ(Pixel(50, 50), 0xFF0000u) << frame;
        EXPECT_EQ(Pixel(150, 50), 0x0000FFu) << frame;
        EXPECT_EQ(Pixel(100, 150), 0x00FF00u) << frame;
        EXPECT_EQ(Pixel(75, 150), 0x000000u) << frame;  // where it was before
    }
    EXPECT_EQ(back->draws, backDraws);        // never again: it was in the picture already
    EXPECT_EQ(front->draws, frontDraws + 1);  // once more, into the grown picture
    // A change below what was added still makes the picture anew.
    back->color = Color(1, 1, 0);
    renderer.Render();
    renderer.Render();
    EXPECT_EQ(Pixel(50, 50), 0xFFFF00u);
    EXPECT_EQ(Pixel(150, 50), 0x0000FFu);
    EXPECT_EQ(Pixel(100, 150), 0x00FF00u);
}

// A tiled backdrop is drawn from its visible pieces only; the frame must match the plain way of
// drawing every tile as a whole sprite (up to the small size difference of the step picture),
// and the backdrop must stay inside its area.
TEST_F(SdlDrawingTest, TiledBackdropFromItsPiecesMatchesWholeTiles) {
    platform::RenderDevice::Sprite area;
    area.picture = "Game/Skin1/Background/layer_1";  // faint rings on a clear picture
    area.pivot = {90, 110};
    area.width = 150;
    area.height = 170;
    area.color = Color(1, 1, 1, 1);
    const float tile = 61.0f;
    auto frame = [&](bool pieces) {
        device->BeginFrame(Color(0.2f, 0.4f, 0.3f));
        if (pieces)
            device->DrawTiled(area, tile, tile);
        else
            device->platform::RenderDevice::DrawTiled(area, tile, tile);
        std::vector<std::uint32_t> px;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) px.push_back(Pixel(x, y));
        return px;
    };
    area.picture = "Game/Skin1/Background/layer_0";  // dots: many small pieces
    const auto wholeDots = frame(false), pieceDots = frame(true);
    area.picture = "Game/Skin1/Background/layer_1";
    const auto wholeRings = frame(false), pieceRings = frame(true);
    for (const auto* pair : {&wholeDots, &wholeRings}) {
        const auto& whole = *pair;
        const auto& piece = pair == &wholeDots ? pieceDots : pieceRings;
        const std::uint32_t clear = whole[0];  // a corner outside the area
        int differing = 0, visible = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            const int x = static_cast<int>(i % 200), y = static_cast<int>(i / 200);
            const bool inside = x >= 15 && x < 165 && y >= 25 && y < 195;
            if (!inside) {
                EXPECT_EQ(piece[i], clear) << x << "," << y;
            }
            visible += whole[i] != clear;
            int most = 0;
            for (int shift : {0, 8, 16})
                most = std::max(most, std::abs(int((whole[i] >> shift) & 255) - int((piece[i] >> shift) & 255)));
            differing += most > 12;
        }
        EXPECT_GT(visible, 100);
        EXPECT_LT(differing, visible / 10);
    }
}

// The tiled picture is made at a size near the tile's, not at it: a shape that crosses the whole
// tile (a wave), or one cut by the tile's edge (a square that goes on in the next tile), must
// still meet its copy in the next tile, with neither a gap nor a doubled strip at the joint, as
// when every tile is drawn whole.
TEST_F(SdlDrawingTest, TiledShapesAcrossTheWholeTileMeetTheirNeighbours) {
  for (const char* picture : {"Game/Skin3/Background/layer_2",    // three faint waves across the tile
                              "Game/Skin1/Background/layer_2"}) {  // faint squares, some over the edge
    SCOPED_TRACE(picture);
    platform::RenderDevice::Sprite area;
    area.picture = picture;
    area.pivot = {0, 200};
    area.pivotX = 0.0f;
    area.pivotY = 1.0f;
    area.width = area.height = 200;
    area.color = Color(1, 1, 1, 1);
    // Columns' brightness summed over the frame, tiles drawn from pieces or whole.
    auto columns = [&](float tile, bool pieces) {
        device->BeginFrame(Color::Black());
        if (pieces)
            device->DrawTiled(area, tile, tile);
        else
            device->platform::RenderDevice::DrawTiled(area, tile, tile);
        std::vector<int> sums(200, 0);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) sums[static_cast<size_t>(x)] += static_cast<int>(Pixel(x, y) & 255);
        return sums;
    };
    for (float tile : {103.0f, 95.0f, 99.0f}) {  // pictures of 99 px: a gap, an overlap, exact
        const auto whole = columns(tile, false), piece = columns(tile, true);
        const int joint = static_cast<int>(tile);
        for (int x = joint - 6; x <= joint + 6; ++x) {
            EXPECT_GT(whole[static_cast<size_t>(x)], 0) << tile << " @" << x;
            EXPECT_NEAR(piece[static_cast<size_t>(x)], whole[static_cast<size_t>(x)], whole[static_cast<size_t>(x)] * 0.3 + 8)
                << "tile " << tile << ", column " << x;
        }
    }
  }
}

// A nine-slice turned by quarters or mirrored (a path going up or back) is the upright one turned:
// its borders go round with it, and its picture's shadow stays on the side it was turned to.
TEST_F(SdlDrawingTest, SlicedPicturesTurnedByQuartersAreTheUprightOneTurned) {
    platform::RenderDevice::Sprite panel;
    panel.picture = "UI/panel";  // white, with a shadow below
    panel.pivot = {100, 100};
    panel.width = 150;
    panel.height = 70;
    auto frame = [&](float angle, bool flipX) {
        platform::RenderDevice::Sprite s = panel;
        s.angle = angle;
        s.flipX = flipX;
        device->BeginFrame(Color::Black());
        device->DrawSliced(platform::RenderDevice::Sliced::Of(s, 60, 40, 20, 20, 0.5f));  // borders of four sizes
        std::vector<std::uint32_t> px;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) px.push_back(Pixel(x, y));
        return px;
    };
    const auto upright = frame(0, false);
    struct Case {
        float angle;
        bool flipX;
        int (*fromX)(int x, int y);  // the upright frame's pixel that lands on (x, y)
        int (*fromY)(int x, int y);
    } cases[] = {
        {90, false, [](int, int y) { return y; }, [](int x, int) { return 199 - x; }},
        {180, false, [](int x, int) { return 199 - x; }, [](int, int y) { return 199 - y; }},
        {-90, false, [](int, int y) { return 199 - y; }, [](int x, int) { return x; }},
        {0, true, [](int x, int) { return 199 - x; }, [](int, int y) { return y; }},
    };
    for (const Case& c : cases) {
        const auto turned = frame(c.angle, c.flipX);
        int visible = 0, differing = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const std::uint32_t want = upright[static_cast<size_t>(c.fromY(x, y)) * 200 + c.fromX(x, y)];
                const std::uint32_t got = turned[static_cast<size_t>(y) * 200 + x];
                visible += want != 0;
                int most = 0;
                for (int shift : {0, 8, 16})
                    most = std::max(most, std::abs(int((want >> shift) & 255) - int((got >> shift) & 255)));
                differing += most > 40;
            }
        EXPECT_GT(visible, 8000) << c.angle;
        EXPECT_LT(differing, visible / 50) << "angle " << c.angle << (c.flipX ? ", mirrored" : "");
    }
}

// A nine-slice turned freely (a path at a slant) covers the turned rectangle: the same pixels
// whether it is drawn by triangles (its first frame) or, once its size holds, from its
// composed picture turned straight into the frame.
TEST_F(SdlDrawingTest, SlicedPicturesTurnedFreelyCoverTheTurnedRectangle) {
    platform::RenderDevice::Sprite panel;
    panel.picture = "UI/panel";
    panel.pivot = {100, 100};
    panel.width = 150;
    panel.height = 70;
    panel.angle = 30;
    std::vector<int> lit;
    for (int frame = 0; frame < 3; ++frame) {
        device->BeginFrame(Color::Black());
        device->DrawSliced(platform::RenderDevice::Sliced::Of(panel, 40, 40, 40, 40, 0.5f));
        EXPECT_GT(Pixel(58, 53) & 255, 0xE0u) << "inside, by the turned top-left corner; frame " << frame;
        EXPECT_EQ(Pixel(170, 70), 0u) << "inside the unturned rectangle only; frame " << frame;
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) n += (Pixel(x, y) & 255) > 0x80;
        lit.push_back(n);
        device->Present();
    }
    EXPECT_GT(lit[0], 9000);
    EXPECT_NEAR(lit[2], lit[0], lit[0] * 0.03);
}

// A picture that fades (an alpha group over a backdrop) keeps one texture whatever its alpha,
// and its opaque middle copied as it is looks as a blend of the whole would.
TEST_F(SdlDrawingTest, AFadingPictureKeepsItsTextureAndBlendsRight) {
    platform::RenderDevice::Sprite s = Arrow(0);
    s.picture = "EpisodesList/preset_episode1";  // opaque, with rounded corners
    s.width = 100;
    s.height = 150;
    std::uint32_t solid = 0;
    for (Color back : {Color::Black(), Color(1, 0, 0)}) {
        device->BeginFrame(back);
        device->DrawSprite(s);
        if (!solid) solid = Pixel(100, 100);
        EXPECT_EQ(Pixel(100, 100), solid) << "an opaque middle hides what is behind it";
        EXPECT_EQ(Pixel(50, 25), back == Color::Black() ? 0u : 0xFF0000u) << "the rounded corner shows it";
        device->Present();
    }
    const size_t textures = device->textures().textureCount();
    for (int frame = 0; frame < 40; ++frame) {
        device->BeginFrame(Color::Black());
        s.color = Color(1, 1, 1, 1.0f - frame / 50.0f);
        device->DrawSprite(s);
        const int a = static_cast<int>(std::lround(s.color.a * 255.0f));
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((Pixel(100, 100) >> shift) & 255), static_cast<int>(((solid >> shift) & 255) * a / 255), 2);
        device->Present();
    }
    EXPECT_LE(device->textures().textureCount(), textures + 1);
}

// What lies off the screen is not drawn, so its picture is never made; a frame's clear middle
// is left out instead of composing a large, mostly clear texture.
TEST_F(SdlDrawingTest, NothingIsMadeForWhatCannotShow) {
    device->BeginFrame(Color(1, 0, 0));
    platform::RenderDevice::Sprite s = Arrow(0);
    s.picture = "EpisodesList/preset_episode1";
    s.pivot = {-200, 100};
    device->DrawSprite(s);
    s.pivot = {100, 400};
    s.angle = 30.0f;
    device->DrawSprite(s);
    EXPECT_EQ(device->textures().textureCount(), 0u);
    platform::RenderDevice::Sprite f = Arrow(0);
    f.picture = "UI/panel_frame";
    f.width = f.height = 160;
    device->DrawSliced(platform::RenderDevice::Sliced::Of(f, 40, 40, 40, 40, 1.0f));
    EXPECT_EQ(Pixel(100, 100), 0xFF0000u);
    EXPECT_EQ(Pixel(100, 29), 0xFFFFFFu);  // on the frame's top edge
    // At most the small picture its pieces come from; nothing of the frame's own size.
    EXPECT_LT(device->textures().exactBytes(), 160u * 160u * 4u);
}

// Nine-slice panels and frames look the same in every frame, whether drawn piece by piece (the
// first frame) or from their composed picture (once they hold their size), and a tinted text
// keeps its colour while its glyphs carry it.
TEST_F(SdlDrawingTest, SlicedPicturesAndTintedTextsLookTheSameEveryFrame) {
    platform::RenderDevice::Sprite f = Arrow(0);
    f.width = f.height = 160;
    auto frame = [&](const char* picture, Color tint) {
        device->BeginFrame(Color(0.2f, 0.3f, 0.4f));
        f.picture = picture;
        f.color = tint;
        device->DrawSliced(platform::RenderDevice::Sliced::Of(f, 40, 40, 40, 40, 1.0f));
        std::vector<std::uint32_t> px;
        for (int y = 15; y < 185; y += 3)
            for (int x = 15; x < 185; x += 3) px.push_back(Pixel(x, y));
        device->Present();
        return px;
    };
    for (const char* picture : {"UI/panel_frame", "UI/panel"}) {
        const Color tint(1.0f, 0.5f, 0.25f, 0.76f);
        const auto first = frame(picture, tint);
        for (int again = 0; again < 2; ++again) {
            const auto later = frame(picture, tint);
            ASSERT_EQ(later.size(), first.size());
            for (size_t i = 0; i < first.size(); ++i)
                for (int shift : {0, 8, 16})
                    ASSERT_NEAR(static_cast<int>((later[i] >> shift) & 255), static_cast<int>((first[i] >> shift) & 255), 3)
                        << picture << " sample " << i << ", frame " << again + 2;
        }
    }
    // The panel's middle: its white tinted and blended at 0.76 over the backdrop.
    frame("UI/panel", Color(1.0f, 0.5f, 0.25f, 0.76f));
    frame("UI/panel", Color(1.0f, 0.5f, 0.25f, 0.76f));
    device->BeginFrame(Color(0.2f, 0.3f, 0.4f));
    device->DrawSliced(platform::RenderDevice::Sliced::Of(f, 40, 40, 40, 40, 1.0f));
    const std::uint32_t middle = Pixel(100, 100);
    EXPECT_NEAR(static_cast<int>(middle >> 16), static_cast<int>(0.76f * 255 + 0.24f * 51), 3);
    EXPECT_NEAR(static_cast<int>((middle >> 8) & 255), static_cast<int>(0.76f * 128 + 0.24f * 77), 3);

    platform::RenderDevice::Text t;
    t.text = "MMMM";
    t.font = "Fonts/DejaVuSans-Bold";
    t.pixelSize = 60;
    t.box = Rect(0, 60, 200, 80);
    t.color = Color(0.11f, 0.23f, 0.32f);  // the light skin's heading ink
    device->BeginFrame(Color::White());
    device->DrawText(t);
    int darkest = 255 * 3;
    std::uint32_t ink = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 0; x < 200; x += 2) {
            const std::uint32_t p = Pixel(x, y);
            const int sum = static_cast<int>((p >> 16) + ((p >> 8) & 255) + (p & 255));
            if (sum < darkest) {
                darkest = sum;
                ink = p;
            }
        }
    EXPECT_NEAR(static_cast<int>(ink >> 16), 28, 3);
    EXPECT_NEAR(static_cast<int>((ink >> 8) & 255), 59, 3);
    EXPECT_NEAR(static_cast<int>(ink & 255), 82, 3);
}

// The clear of a frame waits for its first draw; a draw that does not cover the whole screen
// still finds the screen cleared around it.
TEST_F(SdlDrawingTest, FrameIsClearedAroundAFirstDrawThatCoversPartOfIt) {
    device->BeginFrame(Color(1, 0, 0));
    platform::RenderDevice::Sprite s = Arrow(0);
    s.picture = "UI/white";
    s.color = Color(0, 0, 1, 1);
    device->DrawSprite(s);
    EXPECT_EQ(Pixel(100, 100), 0x0000FFu);
    EXPECT_EQ(Pixel(10, 10), 0xFF0000u);
    // A whole-screen opaque picture leaves nothing of the clear; an empty frame is still cleared.
    device->BeginFrame(Color(1, 0, 0));
    s.pivot = {100, 100};
    s.width = s.height = 200;
    device->DrawSprite(s);
    EXPECT_EQ(Pixel(0, 0), 0x0000FFu);
    device->BeginFrame(Color(0, 1, 0));
    device->Present();
    EXPECT_EQ(Pixel(10, 10), 0x00FF00u);
}

// A HUD panel (a see-through sliced panel under a value) with a CachedGroup, and the frame's
// pixels around it.
struct CachedHud {
    GameObject* panel = nullptr;
    Text* label = nullptr;
    CachedGroup* cache = nullptr;

    CachedHud() {
        GameObject* root = GameObject::Create("Hud");
        root->AddComponent<Canvas>();
        panel = Widget(root, "Panel", {0, 20, 0}, {120, 60, 0});
        auto* back = panel->AddComponent<Image>();
        back->sprite = "UI/panel";
        back->type = Image::Type::Sliced;
        back->borderLeft = back->borderRight = back->borderTop = back->borderBottom = 20;
        back->color = Color(0.1f, 0.3f, 0.2f, 0.6f);  // see-through: the cache must blend as drawing does
        label = Widget(panel, "Value", {0, 0, 0}, {110, 50, 0})->AddComponent<Text>();
        label->text = "42%";
        label->fontSize = 30;
        cache = panel->AddComponent<CachedGroup>();
    }
    static GameObject* Widget(GameObject* parent, const char* name, Vector3 at, Vector3 size) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin({0.5f, 0.5f, 0});
        rt->SetAnchorMax({0.5f, 0.5f, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return go;
    }
    void MoveTo(Vector3 at) { panel->GetComponent<RectTransform>()->SetAnchoredPosition(at); }
    // Pixels whose channels differ by more than rounding.
    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            int most = 0;
            for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
            n += most > 3;
        }
        return n;
    }
};

// A cached widget group is drawn into its picture once it has stayed the same for a frame and
// copied while it stays so; the screen shows what drawing it directly shows, before and after a
// change in it.
TEST_F(SdlDrawingTest, CachedWidgetGroupLooksAsDrawnAndRedrawsOnlyOnChange) {
    Engine engine;
    SceneRenderer renderer(engine, *device);
    CachedHud hud;
    auto frame = [&] {
        device->BeginFrame(Color(0.8f, 0.2f, 0.2f));
        renderer.Render();
        std::vector<std::uint32_t> px;
        for (int y = 30; y < 130; ++y)
            for (int x = 20; x < 180; ++x) px.push_back(Pixel(x, y));
        device->Present();
        return px;
    };
    auto direct = [&] {
        hud.cache->SetEnabled(false);
        const auto px = frame();
        hud.cache->SetEnabled(true);
        return px;
    };
    const auto first = frame();
    EXPECT_EQ(hud.cache->redraws(), 0) << "new: drawn directly";
    const auto second = frame();
    const auto third = frame();
    EXPECT_EQ(hud.cache->redraws(), 1);
    EXPECT_EQ(CachedHud::Differing(second, direct()), 0);
    EXPECT_EQ(second, third);
    EXPECT_EQ(CachedHud::Differing(first, second), 0);
    hud.label->SetText("43%");
    frame();
    frame();
    const auto changed = frame();
    EXPECT_EQ(hud.cache->redraws(), 2);
    EXPECT_GT(CachedHud::Differing(changed, first), 0);
    EXPECT_EQ(CachedHud::Differing(changed, direct()), 0);
}

// A group moved by whole pixels (a card of a pager being swiped) keeps its picture and is copied
// at the new place, looking as drawn there; a move by part of a pixel draws it afresh; a group
// off the screen draws nothing; one that changes every frame is never put into a picture.
TEST_F(SdlDrawingTest, CachedWidgetGroupMovedByWholePixelsIsCopiedNotRedrawn) {
    Engine engine;
    SceneRenderer renderer(engine, *device);
    CachedHud hud;
    auto frame = [&] {
        device->BeginFrame(Color(0.8f, 0.2f, 0.2f));
        renderer.Render();
        std::vector<std::uint32_t> px;
        for (int y = 0; y < 200; y += 2)
            for (int x = 0; x < 200; ++x) px.push_back(Pixel(x, y));
        device->Present();
        return px;
    };
    auto direct = [&] {
        hud.cache->SetEnabled(false);
        const auto px = frame();
        hud.cache->SetEnabled(true);
        return px;
    };
    frame();
    frame();
    ASSERT_EQ(hud.cache->redraws(), 1);
    struct Step {
        Vector3 at;
        int redraws;  // after two frames there
    } steps[] = {{{-37, 20, 0}, 1}, {{25, -41, 0}, 1}, {{25.5f, -41, 0}, 2}, {{400, 20, 0}, 2}, {{-12.25f, 3, 0}, 3}};
    for (const Step& st : steps) {
        hud.MoveTo(st.at);
        frame();
        const auto copied = frame();
        EXPECT_EQ(hud.cache->redraws(), st.redraws) << "at " << st.at.x << ", " << st.at.y;
        EXPECT_EQ(CachedHud::Differing(copied, direct()), 0) << "at " << st.at.x << ", " << st.at.y;
    }
    for (int i = 0; i < 10; ++i) {
        hud.label->SetText(std::to_string(i) + "%");
        frame();
    }
    EXPECT_EQ(hud.cache->redraws(), 3) << "a value changing every frame is drawn directly";
}

TEST(TextureCacheStepTest, SizesFallIntoEighthOctaveSteps) {
    struct Case {
        float pixels;
        int step;
    } cases[] = {{0.0f, 4}, {-3.0f, 4}, {1024.0f, 1024}, {1060.0f, 1024}, {1080.0f, 1117}, {1164.0f, 1117},
                 {1200.0f, 1218}, {5000.0f, 4096}, {std::nanf(""), 4}};
    for (const auto& c : cases) EXPECT_EQ(platform::TextureCache::Step(c.pixels), c.step) << c.pixels;
    // Neighbouring sizes share a step, so a zooming picture is made a few times only.
    int changes = 0;
    for (float px = 1000.0f; px < 2000.0f; px += 1.0f)
        changes += platform::TextureCache::Step(px) != platform::TextureCache::Step(px + 1.0f);
    EXPECT_EQ(changes, 8);
}

TEST(FontLibraryTest, DevanagariFallsBackToAFontThatHasIt) {
    platform::FontLibrary fonts;
    ASSERT_TRUE(fonts.ok());
    TTF_Font* latin = fonts.BaseFont("Fonts/DejaVuSans", 32, "Level complete");
    TTF_Font* hindi = fonts.BaseFont("Fonts/DejaVuSans", 32, "स्तर पूरा हुआ");
    TTF_Font* bold = fonts.BaseFont("Fonts/DejaVuSans-Bold", 32, "स्तर 5");
    ASSERT_TRUE(latin && hindi && bold);
    EXPECT_STREQ(TTF_FontFaceFamilyName(latin), "DejaVu Sans");
    EXPECT_STREQ(TTF_FontFaceFamilyName(hindi), "Noto Sans Devanagari");
    EXPECT_STREQ(TTF_FontFaceStyleName(bold), "Bold");
    EXPECT_STREQ(platform::FontLibrary::ScriptOf("Уровень 3"), "Cyrl");
    EXPECT_STREQ(platform::FontLibrary::ScriptOf("12 स्तर"), "Deva");
    EXPECT_STREQ(platform::FontLibrary::ScriptOf("\xff\xfe 42"), "Latn");  // broken bytes never read past the end
    EXPECT_EQ(fonts.BaseFont("Fonts/NoSuchFont", 32, "x"), nullptr);
}

}  // namespace
}  // namespace engine
