// The texture and text caches stay bounded when sizes or texts change every frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SdlRenderDevice.h"

namespace engine {
namespace {

// May return null, so callers check the result before they use it.
std::unique_ptr<platform::SdlRenderDevice> Offscreen() {
    platform::SdlRenderDevice::Options o;
    o.width = 256;
    o.height = 256;
    o.offscreen = true;
    return platform::SdlRenderDevice::Create(o);
}

TEST(TextureBudgetTest, AGrowingSpriteIsNotRasterisedEveryFrame) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    platform::RenderDevice::Sprite s;
    s.picture = "Game/Skin1/Nodes/node_begin";
    s.pivot = {128, 128};
    for (int frame = 0; frame < 240; ++frame) {  // a pop-in: a new size every frame
        device->BeginFrame(Color::Black());
        // Sizes run from 20 to 259 and no two frames share one, so a cache keyed by exact size
        // alone would end with 240 textures.
        s.width = s.height = 20.0f + frame;
        device->DrawSprite(s);
        device->Present();
    }
    // A few exact sizes per second of frames plus the size buckets, not one texture per frame.
    EXPECT_LT(device->textures().textureCount(), 60u);
}

TEST(TextureBudgetTest, BigPicturesThatZoomAndFadeStayWithinTheMemoryCap) {
    platform::SdlRenderDevice::Options o;
    o.width = 1080;
    o.height = 1920;
    o.offscreen = true;
    auto device = platform::SdlRenderDevice::Create(o);
    ASSERT_NE(device, nullptr);
    platform::RenderDevice::Sprite s;
    s.picture = "Game/Skin1/Background/fill";
    s.pivot = {540, 960};
    for (int frame = 0; frame < 200; ++frame) {  // a camera glide with a fading backdrop
        device->BeginFrame(Color::Black());
        // Grows from 1080 x 1920 to 1876 x 3313. At 4 bytes a pixel the last size alone takes
        // nearly 25 MB, so the cap of 64 MiB has room for just two that large and older ones must
        // be dropped along the way.
        s.width = 1080.0f + 4.0f * frame;
        s.height = 1920.0f + 7.0f * frame;
        // Fades from 1 to about 0.5 and never reaches 0, so the picture stays visible in every
        // frame.
        s.color = Color(1, 1, 1, 1.0f - frame / 400.0f);
        device->DrawSprite(s);
        device->Present();
    }
    EXPECT_LE(device->textures().exactBytes(), 64u << 20);
}

TEST(TextureBudgetTest, ACounterThatChangesEveryFrameKeepsFewTexts) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    platform::RenderDevice::Text t;
    t.font = "Fonts/DejaVuSans";
    t.pixelSize = 20;
    t.box = {0, 0, 256, 40};
    std::string value;
    for (int frame = 0; frame < 1200; ++frame) {
        device->BeginFrame(Color::Black());
        // 1200 different texts are drawn and fewer than 400 may remain, so old entries have to be
        // dropped while the loop runs.
        value = std::to_string(frame);
        t.text = value;
        device->DrawText(t);
        device->Present();
    }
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
