/*
 * Converts between world units and screen pixels for an orthographic camera and picks the scene's
 * main camera. The conversions start from pixelRect, the viewport scaled to the screen; WorldRect
 * adds the object's position and orthographicSize_, and a point keeps its fraction across both
 * rectangles. Overloads without a Screen use Screen::Current().
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/render/Screen.h"

namespace engine {

TIBERON_COMPONENT(Camera);

void Camera::SetOrthographicSize(float size) {
    if (std::isfinite(size) && size > 0.0f) orthographicSize_ = size;
}

Rect Camera::pixelRect(const Screen& screen) const {
    float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

Rect Camera::pixelRect() const { return pixelRect(Screen::Current()); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// Height alone sets the scale: a viewport 1080 pixels high with size 5 shows 10 units, so 108
// pixels each. The setter keeps the size above zero, which this division relies on.
float Camera::PixelsPerUnit(const Screen& screen) const {
    return pixelRect(screen).height / (2.0f * orthographicSize_);
}

// Width follows the viewport's pixel shape: size 5 at 1920 by 1080 gives half extents of about
// 8.89 and 5. A viewport without height yields a square.
Rect Camera::WorldRect(const Screen& screen) const {
    Rect px = pixelRect(screen);
    float halfH = orthographicSize_, halfW = px.height > 0.0f ? orthographicSize_ * px.width / px.height : halfH;
    Vector3 c = gameObject() ? gameObject()->position() : Vector3();
    return {c.x - halfW, c.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, const Screen& screen) const {
    Rect px = pixelRect(screen);
    Rect w = WorldRect(screen);
    Vector3 c = gameObject() ? gameObject()->position() : Vector3();
    return {px.x + (world.x - w.x) / w.width * px.width, px.y + (world.y - w.y) / w.height * px.height, world.z - c.z};
}

// Inverse of WorldToScreenPoint. A viewport without width or height gives a fraction of 0 there,
// so the result lies on the left or bottom edge of WorldRect.
Vector3 Camera::ScreenToWorldPoint(const Vector3& point, const Screen& screen) const {
    Rect px = pixelRect(screen);
    Rect w = WorldRect(screen);
    Vector3 c = gameObject() ? gameObject()->position() : Vector3();
    float fx = px.width > 0.0f ? (point.x - px.x) / px.width : 0.0f;
    float fy = px.height > 0.0f ? (point.y - px.y) / px.height : 0.0f;
    return {w.x + fx * w.width, w.y + fy * w.height, c.z + point.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return WorldToScreenPoint(world, Screen::Current()); }
Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const { return ScreenToWorldPoint(point, Screen::Current()); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Screen& screen = Screen::Current();
    Rect px = pixelRect(screen);
    Vector3 s = WorldToScreenPoint(world, screen);
    return {px.width > 0.0f ? (s.x - px.x) / px.width : 0.0f, px.height > 0.0f ? (s.y - px.y) / px.height : 0.0f, s.z};
}

Camera* Camera::Main() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    Camera* first = nullptr;
    for (GameObject* root : engine->roots())
        for (Camera* c : root->GetComponentsInChildren<Camera>()) {
            if (!c->isActiveAndEnabled()) continue;
            // A tagged camera ends the search at once; otherwise the first usable one in hierarchy
            // order is the answer.
            if (c->gameObject()->tag() == "MainCamera") return c;
            if (!first) first = c;
        }
    return first;
}

void Camera::LoadFields(const TemplateFields& f) {
    // Goes through the setter, so a zero, negative or non-finite size leaves the present one.
    SetOrthographicSize(f.Float("orthographicSize", orthographicSize_));
    backgroundColor = f.ColorValue("backgroundColor", backgroundColor);
    if (f.String("clearFlags") == "DepthOnly") clearFlags = ClearFlags::DepthOnly;
    depth = f.Float("depth", depth);
    cacheDrawing = f.Bool("cacheDrawing", cacheDrawing);
    // The cast keeps the low 32 bits, so -1 selects all layers, as does a value that is not a
    // number.
    if (f.Has("cullingMask")) cullingMask = static_cast<std::uint32_t>(f.json()["cullingMask"].is_number() ? Json::AsLong(f.json()["cullingMask"]) : 0xFFFFFFFFLL);
    if (f.Has("viewport")) {
        const auto& v = f.json()["viewport"];
        if (v.is_array() && v.size() == 4)
            viewport = {Json::AsFloat(v[0]), Json::AsFloat(v[1]), Json::AsFloat(v[2], 1.0f), Json::AsFloat(v[3], 1.0f)};
    }
}

}  // namespace engine
