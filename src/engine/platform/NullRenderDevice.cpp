/*
 * Records each draw request as a Call instead of drawing it, and answers size questions without a
 * rasteriser. The recorded list grows in call order until BeginFrame clears it, so it has to be
 * read before the next frame starts. Picture sizes come from the device's own cache, then from
 * DecodedPictures, then from the picture file; text sizes are estimated from letter counts alone.
 */
#include "engine/platform/NullRenderDevice.h"

#include "engine/platform/DecodedPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/platform/PictureInfo.h"

namespace engine::platform {
namespace {

// Letters a font would draw for a UTF-8 run (a malformed byte shows as one replacement sign).
size_t Letters(std::string_view s) { return Utf8::Length(s); }

Rect SpriteRect(const RenderDevice::Sprite& s) {
    return {s.pivot.x - s.pivotX * s.width, s.pivot.y - s.pivotY * s.height, s.width, s.height};
}

}  // namespace

void NullRenderDevice::DrawSprite(const Sprite& s) {
    // The picture name is copied, since the view in `s` need not outlive this call while the Call
    // does.
    calls_.push_back({Call::Kind::Sprite, std::string(s.picture), SpriteRect(s), s.color, s.angle});
}

void NullRenderDevice::DrawSliced(const Sliced& s) {
    calls_.push_back({Call::Kind::Sliced, std::string(s.sprite.picture), SpriteRect(s.sprite), s.sprite.color, s.sprite.angle});
}

void NullRenderDevice::DrawText(const Text& t) {
    calls_.push_back({Call::Kind::Text, std::string(t.text), t.box, t.color, t.angle, t.pixelSize});
}

void NullRenderDevice::FillRect(const Rect& r, const Color& c) {
    calls_.push_back({Call::Kind::Fill, {}, r, c, 0.0f});
}

Vector3 NullRenderDevice::PictureSize(std::string_view picture) {
    auto it = sizes_.find(std::string(picture));
    if (it != sizes_.end()) return it->second;
    if (const DecodedPictures::Picture* d = DecodedPictures::Find(picture))
        return Vector3(static_cast<float>(d->width), static_cast<float>(d->height), 0.0f);
    Vector3 size = PictureInfo::NaturalSize(PictureInfo::Find(picture));
    // A zero size is cached as well, so a missing picture is searched for once per device.
    sizes_.emplace(std::string(picture), size);
    return size;
}

Vector3 NullRenderDevice::MeasureText(const Text& t) {
    if (t.text.empty()) return {};
    float em = std::max(1.0f, t.pixelSize), letter = 0.55f * em;
    float widest = 0.0f;
    int lines = 0;
    size_t start = 0;
    // The test is <= so that a final '\n' still counts an empty last line: "a\n" measures as two
    // lines.
    while (start <= t.text.size()) {
        size_t end = t.text.find('\n', start);
        std::string_view line = t.text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        float w = static_cast<float>(Letters(line)) * letter;
        if (t.wrap && t.box.width > letter && w > t.box.width) {
            // Greedy breaking at spaces, as the real text layout does.
            float lineW = 0.0f;
            size_t word = 0;
            int here = 1;
            while (word <= line.size()) {
                size_t sp = line.find(' ', word);
                float ww = static_cast<float>(Letters(line.substr(word, sp == std::string_view::npos ? std::string_view::npos : sp - word))) * letter;
                // With letters 11 wide and a box of 100, "aaaa bbbb cccc" puts two words on the
                // first line (44 + 11 + 44 = 99) and breaks before the third. A word wider than
                // the box is not split: while lineW is 0 it is taken as it is.
                if (lineW > 0.0f && lineW + letter + ww > t.box.width) {
                    widest = std::max(widest, lineW);
                    lineW = ww;
                    ++here;
                } else {
                    lineW += (lineW > 0.0f ? letter : 0.0f) + ww;
                }
                if (sp == std::string_view::npos) break;
                word = sp + 1;
            }
            widest = std::max(widest, lineW);
            lines += here;
        } else {
            widest = std::max(widest, w);
            ++lines;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {std::ceil(widest), std::ceil(lines * 1.2f * em), 0.0f};
}

bool NullRenderDevice::SaveScreenshot(const std::string& file) {
    Log::Warn("Render", "no screenshot of \"{}\": nothing is drawn without a screen", file);
    return false;
}

}  // namespace engine::platform
