#pragma once
// Camera: an orthographic camera looking straight at the plane of the scene. It shows
// 2 * orthographicSize world units of height over its viewport, centred on its object's world
// position (cameras are not rotated). Screen points count pixels from the lower-left corner of
// the screen, y up; their z is the distance in front of the camera.
#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace engine {

class Screen;

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, DepthOnly };

    float orthographicSize() const { return orthographicSize_; }
    // Sizes at or below zero (or not finite) are refused: they would divide by zero.
    void SetOrthographicSize(float size);
    Color backgroundColor = Color(0.1f, 0.1f, 0.12f);
    ClearFlags clearFlags = ClearFlags::SolidColor;
    // Cameras draw in order of depth, lowest first.
    float depth = 0.0f;
    // Object layers this camera draws: bit n for layer n.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    // Part of the screen, in fractions from the lower-left corner.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    // On the first camera: keeps the draws that stand still (its own and the still parts of the
    // cameras after it) in an offscreen picture, drawn again only when they change.
    bool cacheDrawing = false;

    // The viewport in screen pixels.
    Rect pixelRect(const Screen& screen) const;
    Rect pixelRect() const;
    float aspect() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world, const Screen& screen) const;
    Vector3 ScreenToWorldPoint(const Vector3& point, const Screen& screen) const;
    // Viewport points: 0..1 across the viewport.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // Screen pixels per world unit.
    float PixelsPerUnit(const Screen& screen) const;
    // The world rectangle the camera shows.
    Rect WorldRect(const Screen& screen) const;

    // The camera tagged "MainCamera" that is active and enabled, else the first active camera;
    // nullptr when the scene has none.
    static Camera* Main();

    void LoadFields(const TemplateFields& fields) override;

private:
    float orthographicSize_ = 5.0f;
};

}  // namespace engine
