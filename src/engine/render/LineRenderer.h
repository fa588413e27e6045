#pragma once
// LineRenderer: a polyline drawn with a picture laid along each segment. Stretch lays the whole
// picture over every segment (paths, beams); Tile repeats it every `tileLength` world units
// along the line, each copy `width` wide (dotted lines). Points are in the object's local space
// unless `useWorldSpace`.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    enum class TextureMode { Stretch, Tile };

    std::string sprite;
    std::vector<Vector3> positions;
    bool useWorldSpace = false;
    float width = 0.1f;            // world units across the line
    Color color = Color::White();
    TextureMode textureMode = TextureMode::Stretch;
    float tileLength = 0.2f;       // world units between tile centres (Tile mode)

    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    // Total length in world units.
    float Length() const;

    void Draw(const DrawContext& context) override;
    std::uint64_t DrawSignature() const override;
    void LoadFields(const TemplateFields& fields) override;

private:
    Vector3 WorldPoint(const Vector3& p) const;
};

}  // namespace engine
