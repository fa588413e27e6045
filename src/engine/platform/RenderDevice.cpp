#include "engine/platform/RenderDevice.h"

#include <cmath>

namespace engine::platform {

void RenderDevice::DrawTiled(const Sprite& s, float tileW, float tileH) {
    if (!(tileW > 0.5f) || !(tileH > 0.5f) || !(s.width > 0.0f) || !(s.height > 0.0f)) return;
    const int cols = static_cast<int>(std::ceil(s.width / tileW - 1e-4f));
    const int rows = static_cast<int>(std::ceil(s.height / tileH - 1e-4f));
    if (static_cast<long long>(cols) * rows > 4096) return;  // a mis-set size; never flood the frame
    const float rad = s.angle * static_cast<float>(M_PI) / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    // Lower-left corner of the whole area relative to the pivot, in unrotated device pixels.
    const float left = -s.pivotX * s.width, bottom = (1.0f - s.pivotY) * s.height;
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const float tw = std::min(tileW, s.width - i * tileW), th = std::min(tileH, s.height - j * tileH);
            const float lx = left + i * tileW + tw * 0.5f, ly = bottom - j * tileH - th * 0.5f;
            Sprite t = s;
            t.pivot = {s.pivot.x + lx * cs - ly * sn, s.pivot.y + lx * sn + ly * cs, s.pivot.z};
            t.pivotX = 0.5f;
            t.pivotY = 0.5f;
            t.width = tw;
            t.height = th;
            // The part of the picture: from its left, and from its bottom (device y runs down).
            t.source = {0.0f, 1.0f - th / tileH, tw / tileW, th / tileH};
            t.flipX = t.flipY = false;
            const float r = 0.5f * std::sqrt(tw * tw + th * th) + 1.0f;
            if (t.pivot.x + r < 0.0f || t.pivot.y + r < 0.0f || t.pivot.x - r > w || t.pivot.y - r > h) continue;
            DrawSprite(t);
        }
}

}  // namespace engine::platform
