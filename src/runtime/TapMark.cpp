/*
 * Plays one ring from creation to removal: Show makes it under the node, Start notes the sprites'
 * alphas and runs a tween, and Apply turns the tween's value into scale and fade.
 */
#include "runtime/TapMark.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/Node.h"

TIBERON_COMPONENT(TapMark);

TapMark* TapMark::Show(Node& node) {
    engine::GameObject* mark = engine::Templates::Instantiate(kTemplate, node.gameObject());
    if (!mark) return nullptr;
    mark->SetLocalPosition({});
    return mark->GetComponent<TapMark>();
}

void TapMark::Start() {
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderers_.emplace_back(r);
        alphas_.push_back(r->color.a);
    }
    // Sets the opening scale before the tween's first step, so the template's own scale does not
    // show.
    Apply(0.0f);
    engine::GameObject* self = gameObject();
    tween_ = engine::Tweens::Float(self->lifeToken(), 0.0f, 1.0f, kDuration, [this](float t) { Apply(t); })
                 .SetEase(engine::Ease::OutCubic)
                 .SetUnscaled()
                 .OnComplete([self] { engine::GameObject::Destroy(self); });
}

void TapMark::OnDestroy() { tween_.Kill(); }

void TapMark::Apply(float t) {
    // At t = 0.5 the scale is 0.7 + 1.4 * 0.5 = 1.4, and each sprite has half its own alpha.
    const float s = kStartScale + (kEndScale - kStartScale) * t;
    gameObject()->SetLocalScale({s, s, 1.0f});
    for (size_t i = 0; i < renderers_.size(); ++i)
        if (engine::SpriteRenderer* r = renderers_[i].get()) r->SetAlpha(alphas_[i] * (1.0f - t));
}
