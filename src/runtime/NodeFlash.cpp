/*
 * Plays a flash as two tweens running side by side, one raising scaleFactor and one lowering
 * alphaFactor, with ApplyScale and ApplyAlpha writing each step to the object. Awake must run
 * first: it records the resting scale, collects the pictures and hides the object. A new Flash
 * stops the previous one, so a quick repeat starts again from the resting look.
 */
#include "runtime/NodeFlash.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

TIBERON_COMPONENT(NodeFlash);

void NodeFlash::LoadFields(const engine::TemplateFields& fields) {
    maxScale = fields.Float("maxScale", maxScale);
    duration = fields.Float("duration", duration);
}

void NodeFlash::Awake() {
    engine::GameObject* self = gameObject();
    initScale = self->localScale();
    scaleFactor = 0.0f;
    alphaFactor = 1.0f;
    spriteRenderers = self->GetComponentsInChildren<engine::SpriteRenderer>(true);
    testMeshes = self->GetComponentsInChildren<engine::TextMesh>(true);
    self->SetActive(false);
}

void NodeFlash::StopTweens() {
    // Both tweens end before the factors are reset; a running one would overwrite them on its next
    // step.
    scaleTween.Kill();
    alphaTween.Kill();
    gameObject()->SetLocalScale(initScale);
    scaleFactor = 0.0f;
    alphaFactor = 1.0f;
    ApplyScale();
    ApplyAlpha();
    gameObject()->SetActive(false);
}

void NodeFlash::Hide() {
    StopTweens();
    gameObject()->SetActive(false);
}

void NodeFlash::Flash(float delay) {
    StopTweens();
    ++flashCount_;
    engine::GameObject* self = gameObject();
    self->SetActive(true);
    scaleTween = engine::Tweens::Float(self->lifeToken(), 0.0f, 1.0f, duration, [this](float v) {
                     scaleFactor = v;
                     ApplyScale();
                 })
                     .SetEase(scaleEase)
                     .SetDelay(delay)
                     .SetUnscaled();
    // This tween also hides the object when it completes; it shares duration and delay with the
    // scale tween.
    alphaTween = engine::Tweens::Float(self->lifeToken(), 1.0f, 0.0f, duration, [this](float v) {
                     alphaFactor = v;
                     ApplyAlpha();
                 })
                     .SetEase(alphaEase)
                     .SetDelay(delay)
                     .SetUnscaled()
                     .OnComplete([this] { gameObject()->SetActive(false); });
}

void NodeFlash::ApplyScale() {
    // With maxScale 1.5, k runs from 1 to 1.5 and is 1.25 at scaleFactor 0.5.
    const float k = 1.0f + (maxScale - 1.0f) * scaleFactor;
    gameObject()->SetLocalScale(engine::Vector3(initScale.x * k, initScale.y * k, initScale.z));
}

void NodeFlash::ApplyAlpha() {
    // The lists are filled in Awake, so pictures added later do not fade with the rest.
    for (auto* s : spriteRenderers) s->SetAlpha(alphaFactor);
    for (auto* t : testMeshes) t->color.a = alphaFactor;
}
