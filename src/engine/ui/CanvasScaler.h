#pragma once
// CanvasScaler: how many screen pixels one canvas unit takes. With a reference resolution of
// 1080 x 1920 and matchWidthOrHeight m, the scale is 2^((1 - m) * log2(W / 1080) + m * log2(H / 1920)):
// m = 0 fits the reference width to the screen, m = 1 its height.
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class CanvasScaler : public Component {
public:
    Vector3 referenceResolution{1080.0f, 1920.0f, 0.0f};
    float matchWidthOrHeight = 0.0f;

    float ScaleFactor(int screenWidth, int screenHeight) const;
    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
