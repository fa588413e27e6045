#pragma once
// Image: a picture over its rectangle. Simple stretches it (or keeps its aspect with
// preserveAspect); Sliced keeps the borders (picture pixels, one canvas unit each unless
// pixelsPerUnitMultiplier says otherwise); Filled shows fillAmount of it from the left or the
// bottom (bars). An Image without a sprite fills its rectangle with its colour.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::string sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;
    float pixelsPerUnitMultiplier = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;

    void DrawGraphic(const UiDrawContext& context) override;
    std::uint64_t ContentSignature() const override;
    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
