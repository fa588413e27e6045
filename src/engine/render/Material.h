#pragma once
// Material: a colour shared by every renderer that draws with it. Renderers that point at one
// material multiply their own colour by its colour, so changing the material recolours all of
// them at once (the level preview tints its whole routine through four of them). `shader`
// names the drawing program the material was made for; the software renderer has one.
#include <memory>
#include <string>

#include "engine/Color.h"

namespace engine {

class Material {
public:
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    static std::shared_ptr<Material> Create(const std::string& shader) { return std::make_shared<Material>(shader); }

    const std::string& shader() const { return shader_; }
    Color color = Color::White();

    // A renderer's own colour tinted by the material (each channel multiplied).
    static Color Tint(const Color& own, const Material* material) {
        if (!material) return own;
        const Color& m = material->color;
        return {own.r * m.r, own.g * m.g, own.b * m.b, own.a * m.a};
    }

private:
    std::string shader_;
};

}  // namespace engine
