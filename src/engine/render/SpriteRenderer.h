#pragma once
// SpriteRenderer: draws a picture at its object's world position, rotation and scale, tinted by
// `color`. A picture is 100 of its own pixels per world unit. Draw modes: Simple (the picture's
// own size times the object's scale), Sliced (nine-slice over `size`, borders in picture
// pixels) and Tiled (the picture repeated over `size` from its lower-left corner).
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };
    static constexpr float kPixelsPerUnit = 100.0f;

    std::string sprite;                  // picture resource path; empty draws nothing
    Color color = Color::White();
    // When set, `color` is tinted by the shared material's colour.
    std::shared_ptr<const Material> material;
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vector3 size{1.0f, 1.0f, 0.0f};      // world units, for Sliced and Tiled
    // Nine-slice borders in picture pixels: left, bottom, right, top (x, y, z, w order as read).
    float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;
    // Where the object's position sits in the picture, fractions from the lower-left corner.
    Vector3 pivot{0.5f, 0.5f, 0.0f};

    void SetAlpha(float a) { color.a = a; }
    void Draw(const DrawContext& context) override;
    std::uint64_t DrawSignature() const override;
    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
