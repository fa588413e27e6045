// The texture and text caches stay bounded when sizes or texts change every frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SdlRenderDevice.h"

namespace engine {
namespace {

std::unique_ptr<platform::SdlRenderDevice> Offscreen(int width = 256, int height = 256) {
    platform::SdlRenderDevice::Options o;
    o.width = width;
    o.height = height;
    o.offscreen = true;
    return platform::SdlRenderDevice::Create(o);
}

// `count` frames on `device`, each drawn by draw(frame).
template <class Draw>
void Frames(platform::SdlRenderDevice& device, int count, Draw draw) {
    for (int frame = 0; frame < count; ++frame) {
        device.BeginFrame(Color::Black());
        draw(frame);
        device.Present();
    }
}

TEST(TextureBudgetTest, AGrowingSpriteIsNotRasterisedEveryFrame) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    platform::RenderDevice::Sprite s;
    s.picture = "Game/Skin1/Nodes/node_begin";
    s.pivot = {128, 128};
    Frames(*device, 240, [&](int frame) {  // a pop-in: a new size every frame
        s.width = s.height = 20.0f + frame;
        device->DrawSprite(s);
    });
    // A few exact sizes per second of frames plus the size buckets, not one texture per frame.
    EXPECT_LT(device->textures().textureCount(), 60u);
}

TEST(TextureBudgetTest, BigPicturesThatZoomAndFadeStayWithinTheMemoryCap) {
    auto device = Offscreen(1080, 1920);
    ASSERT_NE(device, nullptr);
    platform::RenderDevice::Sprite s;
    s.picture = "Game/Skin1/Background/fill";
    s.pivot = {540, 960};
    Frames(*device, 200, [&](int frame) {  // a camera glide with a fading backdrop
        s.width = 1080.0f + 4.0f * frame;
        s.height = 1920.0f + 7.0f * frame;
        s.color = Color(1, 1, 1, 1.0f - frame / 400.0f);
        device->DrawSprite(s);
    });
    EXPECT_LE(device->textures().exactBytes(), 64u << 20);
}

// Large pictures shown for a moment each (a picture shrinking by steps as a screen opens)
// are let go once they pass their budget, the ones shown longest ago first; what is drawn now
// stays, and so does what was drawn once into a kept picture (a widget group's, a still
// camera's), which is copied instead of drawn while it serves.
TEST(TextureBudgetTest, LargePicturesShownForAMomentAreLetGo) {
    auto device = Offscreen(700, 800);
    ASSERT_NE(device, nullptr);
    platform::RenderDevice::Sprite kept;
    kept.picture = "Game/Skin1/Nodes/node_object";
    kept.pivot = {100, 100};
    kept.width = kept.height = 180;
    auto drawKept = [&](int) {
        ASSERT_TRUE(device->BeginPicture(7, 200, 200));
        device->DrawSprite(kept);
        device->EndPicture();
    };
    Frames(*device, 1, drawKept);
    platform::RenderDevice::Sprite s;
    s.picture = "Scenes/start_picture";
    s.pivot = {350, 400};
    const int widths[] = {640, 600, 560, 520};  // each held ten frames
    Frames(*device, 40, [&](int frame) {
        s.width = static_cast<float>(widths[frame / 10]);
        s.height = s.width * 760.0f / 640.0f;
        device->DrawSprite(s);
    });
    // The budget of passing sizes (4 MB), the size drawn now and the size step each change was
    // drawn from in its first frame: under 7 MB, where keeping every size comes to 8.5 MB.
    EXPECT_LT(device->textures().exactBytes(), 7u << 20);
    const size_t made = device->textures().rasterisations();
    Frames(*device, 1, [&](int) { device->DrawSprite(s); });
    EXPECT_EQ(device->textures().rasterisations(), made) << "the size drawn now was made again";
    Frames(*device, 1, drawKept);
    EXPECT_EQ(device->textures().rasterisations(), made) << "what the kept picture holds was made again";
}

// Small sizes that come round again (a pulse, particles that come and go) are kept, not made
// again every time round.
TEST(TextureBudgetTest, APulseIsMadeOnce) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    platform::RenderDevice::Sprite s;
    s.picture = "Game/Skin1/Characters/bit_2";
    s.pivot = {128, 128};
    const float sizes[] = {40, 44, 48, 44};  // each held three frames
    auto pulse = [&](int frame) {
        s.width = s.height = sizes[frame / 3 % 4];
        device->DrawSprite(s);
    };
    Frames(*device, 36, pulse);
    const size_t made = device->textures().rasterisations();
    Frames(*device, 120, pulse);
    EXPECT_EQ(device->textures().rasterisations(), made);
}

TEST(TextureBudgetTest, ACounterThatChangesEveryFrameKeepsFewTexts) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    platform::RenderDevice::Text t;
    t.font = "Fonts/DejaVuSans";
    t.pixelSize = 20;
    t.box = {0, 0, 256, 40};
    std::string value;
    Frames(*device, 1200, [&](int frame) {
        value = std::to_string(frame);
        t.text = value;
        device->DrawText(t);
    });
    EXPECT_LT(device->texts().size(), 400u);
}

TEST(TextureBudgetTest, MissingAndBrokenPicturesDrawNothing) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    platform::RenderDevice::Sprite s;
    s.width = s.height = 50;
    // An unknown name, an empty one, a path that climbs out of its folder and a name from the font
    // folder. Each has to report a zero size, and drawing it must simply return.
    for (const char* picture : {"No/Such/Picture", "", "../etc/passwd", "Fonts/README"}) {
        s.picture = picture;
        device->DrawSprite(s);
        EXPECT_EQ(device->PictureSize(picture), Vector3()) << picture;
    }
}

}  // namespace
}  // namespace engine
