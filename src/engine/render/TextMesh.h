#pragma once
// TextMesh: text in the scene (counters on nodes, comments). `characterSize` is the em height
// in world units; `anchor` says which point of the text block sits at the object's position;
// `alignment` lines up the lines of a multi-line block; `wrapWidth` (world units, 0 = none)
// breaks long lines at spaces.
#include <string>

#include "engine/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class TextMesh : public Renderer {
public:
    using Anchor = TextAnchor;
    enum class Alignment { Left, Center, Right };

    std::string text;
    std::string font = "Fonts/DejaVuSans";
    float characterSize = 0.5f;
    Color color = Color::White();
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;
    float wrapWidth = 0.0f;

    void Draw(const DrawContext& context) override;
    std::uint64_t DrawSignature() const override;
    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
