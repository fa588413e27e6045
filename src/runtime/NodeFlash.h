#pragma once
// NodeFlash: the flash overlay of a node: a copy of its pictures that grows and fades out once
// on unscaled time (so it plays while the game is paused), then hides.
#include <vector>

#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class TemplateFields;
}  // namespace engine

class NodeFlash : public engine::Component {
public:
    float maxScale = 1.5f;
    float duration = 0.5f;
    engine::Ease scaleEase = engine::Ease::OutQuad;
    engine::Ease alphaEase = engine::Ease::InQuad;
    std::vector<engine::SpriteRenderer*> spriteRenderers;
    std::vector<engine::TextMesh*> testMeshes;
    engine::Vector3 initScale = engine::Vector3::One();
    engine::TweenHandle scaleTween;
    engine::TweenHandle alphaTween;
    float scaleFactor = 0.0f;
    float alphaFactor = 1.0f;

    void Flash(float delay);
    void Hide();
    void StopTweens();
    // Times flashed so far (for checks; a flash is a visual only).
    int flashCount() const { return flashCount_; }

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    void ApplyScale();
    void ApplyAlpha();
    int flashCount_ = 0;
};
