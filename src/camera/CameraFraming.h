#pragma once
// CameraFraming: the layout arithmetic the level and runner cameras share. Layout units: the
// screen is 1920 of them high. k (canvas scale) is 1 on screens at least as wide as 9:16 and
// 0.5625 / aspect on narrower ones, so that fixed user-interface margins given in canvas units
// take 1/k layout units. Orthographic size s shows 2s world units over the 1920 layout units.
#include "engine/Rect.h"
#include "engine/Vector3.h"


class CameraFraming {
public:
    static constexpr float kLayoutHeight = 1920.0f;
    static constexpr float kFullHdRatio = 0.5625f;
    static constexpr float kMinLevelSize = 15.0f;

    struct Insets {
        float top = 0.0f;     // layout units covered at the top (notch, status bar)
        float bottom = 0.0f;  // ... and at the bottom
    };
    struct View {
        engine::Vector3 position;  // x, y of the camera (z left to the caller)
        float orthographicSize = kMinLevelSize;
    };

    // k for a screen of this aspect (width / height).
    static float CanvasScale(float aspect);
    // Safe-area insets in layout units; `safe` in pixels from the lower-left corner.
    static Insets SafeInsets(int screenHeight, const engine::Rect& safe);

    // Frames a routine's bounds into the part of the screen the level's interface leaves free:
    // 200/k at the top, 160/k plus the banner at the bottom, 100/k at each side, plus the
    // safe-area insets; the view never shows less than 30 world units of height.
    // `bannerHeight` is in canvas units (0 when no banner is shown).
    static View FrameLevel(const engine::Rect& bounds, int screenWidth, int screenHeight, const engine::Rect& safe,
                           float bannerHeight);

    // The runner's target size before k: stopSize when not moving, else moveSize scaled by how
    // much faster than its base speed the hero goes, clamped to [stopSize, maxSize].
    // The height the runner camera centres on: the hero's, moved just enough towards the next
    // manual node that both stand inside the free band of half-height `halfFree` (world
    // units); a node too far for both to fit is left for later (the hero's height).
    static float RunnerFocusY(float heroY, float manualY, float halfFree);
    static float RunnerTargetSize(float moveSpeed, float baseSpeed, float stopSize, float moveSize, float maxSize);

    // Where background layer `index` sits for a camera at `position`: it moves against the
    // camera by (index + 1) / 8 of its motion, wrapped into (-10.24, 10.24).
    static engine::Vector3 BackgroundLayerOffset(int index, const engine::Vector3& position);
    static float WrapLayerCoordinate(float value);
};

