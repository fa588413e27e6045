// The offscreen device's shortcuts against the plain way of drawing the same thing: a window
// drawn through a layer, and parts drawn at a size that changes every frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/SdlRenderDevice.h"

namespace engine::platform {
namespace {

constexpr int kSize = 200;

// Every pixel of the frame drawn so far, 0xAARRGGBB.
std::vector<std::uint32_t> Pixels(SdlRenderDevice& device) {
    std::vector<std::uint32_t> px(static_cast<size_t>(kSize) * kSize);
    SDL_RenderReadPixels(device.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kSize * 4);
    return px;
}

// How far two frames are apart: the largest difference of a colour channel, the mean one, and
// the share of pixels that differ by more than a quarter of the range in some channel.
struct Difference {
    int largest = 0;
    double mean = 0.0;
    double farShare = 0.0;
};
Difference Compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Difference d;
    long long sum = 0, far = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int most = 0;
        for (int shift : {0, 8, 16}) {
            const int diff = std::abs(static_cast<int>((a[i] >> shift) & 255u) - static_cast<int>((b[i] >> shift) & 255u));
            most = std::max(most, diff);
            sum += diff;
        }
        d.largest = std::max(d.largest, most);
        far += most > 64 ? 1 : 0;
    }
    d.mean = static_cast<double>(sum) / (a.size() * 3.0);
    d.farShare = static_cast<double>(far) / a.size();
    return d;
}

std::unique_ptr<SdlRenderDevice> Offscreen() {
    SdlRenderDevice::Options o;
    o.width = o.height = kSize;
    o.offscreen = true;
    return SdlRenderDevice::Create(o);
}

// A small window: a tinted panel, an icon on it and a title, `size` pixels across.
void DrawWindow(RenderDevice& device, float size) {
    RenderDevice::Sprite panel;
    panel.picture = "UI/panel";
    panel.pivot = {100, 100};
    panel.width = panel.height = size;
    panel.color = Color(0.9f, 0.8f, 0.6f);
    device.DrawSliced(RenderDevice::Sliced::Of(panel, 40, 40, 40, 40, size / 160.0f));
    RenderDevice::Sprite icon;
    icon.picture = "UI/button_round";
    icon.pivot = {100, 100 + size * 0.15f};
    icon.width = icon.height = size * 0.4f;
    device.DrawSprite(icon);
    RenderDevice::Text title;
    title.text = "Tasks";
    title.font = "Fonts/DejaVuSans";
    title.pixelSize = size * 0.16f;
    title.box = Rect(100 - size * 0.4f, 100 - size * 0.4f, size * 0.8f, size * 0.3f);
    title.align = TextAlign::Center;
    title.valign = TextVAlign::Middle;
    title.color = Color(0.1f, 0.2f, 0.5f);
    device.DrawText(title);
}

const Color kBackdrop(0.2f, 0.45f, 0.3f);

// A fading window is drawn into a layer (memory standing in for the frame) and copied with its
// alpha: the frame must be the window drawn straight onto the screen, blended with the screen
// without it by that alpha.
TEST(SdlRenderDeviceTest, AFadingWindowThroughALayerLooksLikeTheWindowBlendedIn) {
    auto device = Offscreen();
    ASSERT_NE(device, nullptr);
    device->BeginFrame(kBackdrop);
    device->FillRect(Rect(0, 0, kSize, kSize), kBackdrop);
    const auto backdrop = Pixels(*device);
    device->Present();
    device->BeginFrame(kBackdrop);
    device->FillRect(Rect(0, 0, kSize, kSize), kBackdrop);
    DrawWindow(*device, 150);
    const auto direct = Pixels(*device);
    device->Present();
    for (float alpha : {1.0f, 0.6f, 0.25f}) {
        device->BeginFrame(kBackdrop);
        device->FillRect(Rect(0, 0, kSize, kSize), kBackdrop);
        ASSERT_TRUE(device->BeginLayer(7, Color::Clear()));
        DrawWindow(*device, 150);
        device->EndLayer();
        // Nothing of the window reaches the screen until the layer is copied.
        EXPECT_EQ(Compare(Pixels(*device), backdrop).largest, 0) << alpha;
        device->DrawLayer(7, false, alpha);
        const auto faded = Pixels(*device);
        device->Present();
        std::vector<std::uint32_t> expected(direct.size());
        for (size_t i = 0; i < direct.size(); ++i) {
            std::uint32_t out = 0xFF000000u;
            for (int shift : {0, 8, 16}) {
                const float d = static_cast<float>((direct[i] >> shift) & 255u), b = static_cast<float>((backdrop[i] >> shift) & 255u);
                out |= static_cast<std::uint32_t>(std::lround(d * alpha + b * (1.0f - alpha))) << shift;
            }
            expected[i] = out;
        }
        const Difference d = Compare(faded, expected);
        EXPECT_LE(d.largest, 3) << "alpha " << alpha;
        EXPECT_LT(d.mean, 0.5) << "alpha " << alpha;
    }
}

// A window growing as it opens asks for a new size every frame: its panel is stretched from a
// picture made at a size step, its icon and title are shrunk from theirs. Each frame must look
// like the same window drawn afresh at that size (up to the smoothing of the edges of shapes
// and letters), before and after its size holds.
TEST(SdlRenderDeviceTest, AGrowingWindowLooksLikeOneFreshlyDrawnAtEachSize) {
    auto growing = Offscreen();
    ASSERT_NE(growing, nullptr);
    for (float size : {60.0f, 83.0f, 104.0f, 121.0f, 136.0f, 147.0f, 153.0f, 156.0f, 150.0f, 150.0f, 150.0f}) {
        growing->BeginFrame(kBackdrop);
        DrawWindow(*growing, size);
        const auto frame = Pixels(*growing);
        growing->Present();
        // The same window on a device that has never drawn it: everything made at its size.
        auto fresh = Offscreen();
        ASSERT_NE(fresh, nullptr);
        fresh->BeginFrame(kBackdrop);
        DrawWindow(*fresh, size);
        const Difference d = Compare(frame, Pixels(*fresh));
        EXPECT_LT(d.mean, 1.5) << "size " << size;
        EXPECT_LT(d.farShare, 0.015) << "size " << size;
    }
}

// A picture whose colour changes every frame (darkening as a scene fades in) is drawn from
// its white image with the colour applied per copy: nothing is made per frame, and each frame
// looks like the picture made in that colour.
TEST(SdlRenderDeviceTest, APictureWhoseColourFadesLooksTintedAndMakesNothingPerFrame) {
    auto fading = Offscreen();
    ASSERT_NE(fading, nullptr);
    RenderDevice::Sprite s;
    s.picture = "UI/button_round";
    s.pivot = {100, 100};
    s.width = s.height = 120;
    size_t made = 0;
    for (int frame = 0; frame <= 12; ++frame) {
        const float k = 1.0f - frame / 12.0f;
        s.color = Color(k, k * 0.8f, k * 0.5f, 0.9f);
        fading->BeginFrame(kBackdrop);
        fading->DrawSprite(s);
        const auto px = Pixels(*fading);
        fading->Present();
        if (frame == 1) made = fading->textures().exactBytes();
        auto fresh = Offscreen();
        ASSERT_NE(fresh, nullptr);
        fresh->BeginFrame(kBackdrop);
        fresh->DrawSprite(s);
        const Difference d = Compare(px, Pixels(*fresh));
        EXPECT_LE(d.largest, 2) << "frame " << frame;
    }
    EXPECT_EQ(fading->textures().exactBytes(), made);
}

// A sprite turned by any angle (a spinning bit, a swaying leaf), mirrored or not, is sampled
// smoothly from its upright picture straight into the frame: it must land as the renderer's own
// turned copy (drawn into a widget picture, which goes through the renderer) puts it.
TEST(SdlRenderDeviceTest, TurnedSpritesLandAsTheRenderersTurnedCopies) {
    struct Case {
        float angle;
        bool flipX, flipY;
    };
    for (const Case& c : {Case{30, false, false}, Case{135, true, false}, Case{-60, false, true}, Case{200, true, true}}) {
        RenderDevice::Sprite s;
        s.picture = "UI/hint_hand";
        s.pivot = {96, 104};
        s.width = 120;
        s.height = 90;
        s.pivotX = 0.3f;
        s.pivotY = 0.6f;
        s.angle = c.angle;
        s.flipX = c.flipX;
        s.flipY = c.flipY;
        s.color = Color(1.0f, 0.9f, 0.7f, 0.85f);
        auto direct = Offscreen();
        auto renderer = Offscreen();
        ASSERT_TRUE(direct && renderer);
        direct->BeginFrame(kBackdrop);
        direct->DrawSprite(s);
        renderer->BeginFrame(kBackdrop);
        ASSERT_TRUE(renderer->BeginPicture(1, kSize, kSize));
        renderer->DrawSprite(s);
        renderer->EndPicture();
        ASSERT_TRUE(renderer->DrawPicture(1, 0, 0));
        const Difference d = Compare(Pixels(*direct), Pixels(*renderer));
        // The renderer samples the nearest pixel, this smooths: only the edges differ.
        EXPECT_LT(d.mean, 2.5) << "angle " << c.angle << (c.flipX ? " mirrored" : "") << (c.flipY ? " flipped" : "");
        EXPECT_LT(d.farShare, 0.02) << "angle " << c.angle << (c.flipX ? " mirrored" : "") << (c.flipY ? " flipped" : "");
    }
}

// A frame that begins with the same kept layer as the last one only restores the places the
// last frame drew over (a moving hero, a counter, a dim that came and went): every frame must
// still be the layer with this frame's draws on it, as a device drawing it afresh makes it.
TEST(SdlRenderDeviceTest, FramesOverAKeptLayerRestoreWhatTheLastFrameDrewOver) {
    auto makeLayer = [](RenderDevice& device, float shade) {
        ASSERT_TRUE(device.BeginLayer(1, kBackdrop));
        device.FillRect(Rect(0, 0, kSize, kSize), kBackdrop);
        RenderDevice::Sprite node;
        node.picture = "UI/button_round";
        node.pivot = {60, 60};
        node.width = node.height = 70;
        node.color = Color(shade, 1.0f, 1.0f);
        device.DrawSprite(node);
        device.EndLayer();
    };
    auto drawOver = [](RenderDevice& device, int frame) {
        RenderDevice::Sprite hero;
        hero.picture = "UI/hint_hand";
        hero.pivot = {30.0f + 23.0f * frame, 120};
        hero.width = 40;
        hero.height = 53;
        hero.angle = frame % 3 == 1 ? 25.0f * frame : 0.0f;  // now and then turned
        device.DrawSprite(hero);
        if (frame % 4 == 2) device.FillRect(Rect(0, 0, kSize, kSize), Color(0, 0, 0, 0.4f));  // a dim, one frame long
        RenderDevice::Text counter;
        counter.text = frame % 2 ? "12" : "3";
        counter.font = "Fonts/DejaVuSans";
        counter.pixelSize = 20;
        counter.box = Rect(150.0f - 9.0f * frame, 10, 40, 24);
        device.DrawText(counter);
    };
    auto kept = Offscreen();
    ASSERT_NE(kept, nullptr);
    for (int frame = 0; frame < 8; ++frame) {
        // The layer is made anew now and then (the scene below changed).
        const float shade = frame < 5 ? 1.0f : 0.5f;
        if (frame == 0 || frame == 5) makeLayer(*kept, shade);
        kept->BeginFrame(kBackdrop, false);
        kept->DrawLayer(1, true);
        drawOver(*kept, frame);
        const auto px = Pixels(*kept);
        kept->Present();
        auto fresh = Offscreen();
        ASSERT_NE(fresh, nullptr);
        makeLayer(*fresh, shade);
        fresh->BeginFrame(kBackdrop, false);
        fresh->DrawLayer(1, true);
        drawOver(*fresh, frame);
        EXPECT_EQ(Compare(px, Pixels(*fresh)).largest, 0) << "frame " << frame;
    }
}

}  // namespace
}  // namespace engine::platform
