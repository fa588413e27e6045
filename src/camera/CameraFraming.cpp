/*
 * Pure calculations for camera views: fitting a level between interface margins, sizing and aiming
 * the runner view, and sliding backdrop layers. FrameLevel builds on CanvasScale and SafeInsets,
 * working in layout units before converting to world units.
 */
#include "camera/CameraFraming.h"

#include <algorithm>
#include <cmath>


// Screens narrower than kFullHdRatio give a factor above 1; half that ratio gives 2. The negated
// test also catches NaN.
float CameraFraming::CanvasScale(float aspect) {
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) return 1.0f;
    return aspect < kFullHdRatio ? kFullHdRatio / aspect : 1.0f;
}

CameraFraming::Insets CameraFraming::SafeInsets(int screenHeight, const engine::Rect& safe) {
    Insets in;
    if (screenHeight <= 0) return in;
    float h = static_cast<float>(screenHeight);
    // Safe-area pixels count from the bottom edge: with a height of 2000, safe.y 100 and
    // safe.height 1800, both insets are 5% of kLayoutHeight.
    in.top = std::max(0.0f, (h - safe.height - safe.y) * kLayoutHeight / h);
    in.bottom = std::max(0.0f, safe.y * kLayoutHeight / h);
    return in;
}

CameraFraming::View CameraFraming::FrameLevel(const engine::Rect& bounds, int screenWidth, int screenHeight,
                                              const engine::Rect& safe, float bannerHeight) {
    View v;
    if (screenWidth <= 0 || screenHeight <= 0) return v;
    float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    float k = CanvasScale(aspect);
    Insets in = SafeInsets(screenHeight, safe);
    float banner = bannerHeight > 0.0f ? bannerHeight / k : 0.0f;
    float top = 200.0f / k + in.top;
    float bottom = 160.0f / k + banner + in.bottom;
    float freeWidth = aspect * kLayoutHeight - 200.0f / k;
    float freeHeight = kLayoutHeight - top - bottom;
    // Each axis proposes a size and the largest wins, so the bounds fit both ways. A width of 11
    // in 880 free units asks for 11 / 880 * 960 = 12.
    float size = kMinLevelSize;
    // A free area squeezed to nothing (absurd insets) cannot frame anything: keep the minimum.
    if (freeWidth > 1.0f) size = std::max(size, bounds.width / freeWidth * 960.0f);
    if (freeHeight > 1.0f) size = std::max(size, bounds.height / freeHeight * 960.0f);
    engine::Vector3 c = bounds.center();
    v.orthographicSize = size;
    // Shifts the view so the bounds sit centred in the free area: top 200, bottom 400 and size 9.6
    // move the camera down by 1, raising the level on screen.
    v.position = {c.x, c.y + (top - bottom) / 2.0f * (size / 960.0f), 0.0f};
    return v;
}

float CameraFraming::RunnerTargetSize(float moveSpeed, float baseSpeed, float stopSize, float moveSize, float maxSize) {
    float size = stopSize;
    // Only half of the relative speed change counts: at twice baseSpeed the size is 1.5 *
    // moveSize.
    if (moveSpeed > 0.0f && baseSpeed > 0.0f) size = moveSize * ((moveSpeed / baseSpeed - 1.0f) * 0.5f + 1.0f);
    // Raising the upper limit to at least stopSize keeps the clamp's bounds in order, which
    // std::clamp requires.
    return std::clamp(size, stopSize, std::max(stopSize, maxSize));
}

float CameraFraming::WrapLayerCoordinate(float value) {
    if (!std::isfinite(value)) return 0.0f;
    constexpr float span = 10.24f;
    // The open range (-10.24, 10.24): both ends wrap to 0.
    float r = std::fmod(value, span);
    // The sign is kept, so 12.24 gives 2 and -12.24 gives -2; the tolerance catches remainders
    // that rounding leaves just short of the span.
    if (std::fabs(std::fabs(r) - span) < 1e-6f) r = 0.0f;
    return r;
}

engine::Vector3 CameraFraming::BackgroundLayerOffset(int index, const engine::Vector3& position) {
    // Each further layer moves an extra eighth of the camera's travel: at x = 8, layers 0 and 1
    // are offset by -1 and -2.
    float f = -(index + 1) * 0.125f;
    return {WrapLayerCoordinate(f * position.x), WrapLayerCoordinate(f * position.y), 0.0f};
}


float CameraFraming::RunnerFocusY(float heroY, float manualY, float halfFree) {
    if (!(halfFree > 0.0f)) return heroY;
    // Any focus from low to high keeps both heights within halfFree of it. With the hero at 0,
    // manualY 6 and halfFree 4, the range is 2 to 4 and the focus is 2.
    const float low = std::max(heroY, manualY) - halfFree;
    const float high = std::min(heroY, manualY) + halfFree;
    // A node too far to share the band with the hero waits until it comes nearer.
    return low <= high ? std::clamp(heroY, low, high) : heroY;
}
