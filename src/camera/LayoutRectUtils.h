#pragma once
// LayoutRectUtils: placing and sizing layout rectangles by their corners and pivot, in the
// parent's local units, and finding where a rectangle is on the screen.
#include <optional>

#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class LayoutRectUtils {
public:
    static void SetDefaultScale(engine::RectTransform* r);
    static void SetPivotAndAnchors(engine::RectTransform* r, const engine::Vector3& v);
    static engine::Vector3 GetSize(engine::RectTransform* r);
    static float GetWidth(engine::RectTransform* r);
    static float GetHeight(engine::RectTransform* r);
    static void SetPivotPosition(engine::RectTransform* r, const engine::Vector3& p);
    static void SetLeftBottomPosition(engine::RectTransform* r, const engine::Vector3& p);
    static void SetLeftTopPosition(engine::RectTransform* r, const engine::Vector3& p);
    static void SetRightBottomPosition(engine::RectTransform* r, const engine::Vector3& p);
    static void SetRightTopPosition(engine::RectTransform* r, const engine::Vector3& p);
    // Grows or shrinks about the pivot.
    static void SetSize(engine::RectTransform* r, const engine::Vector3& size);
    static void SetWidth(engine::RectTransform* r, float width);
    static void SetHeight(engine::RectTransform* r, float height);
    // The rectangle on the screen, origin at the top left (y down), for camera and world
    // canvases; none for overlay canvases (as they have no camera to go through) or when r or
    // the canvas is missing.
    static std::optional<engine::Rect> GetScreenRect(engine::RectTransform* r, engine::Canvas* canvas);
};
