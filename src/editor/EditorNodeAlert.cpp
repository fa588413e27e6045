/*
 * Alert finds or builds the component and its ring and sets the clock to zero. Update then drives
 * the ring's alpha from that clock and destroys the component after the last pulse, and OnDestroy
 * takes the ring along.
 */
#include "editor/EditorNodeAlert.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"

TIBERON_COMPONENT(EditorNodeAlert);

EditorNodeAlert* EditorNodeAlert::Alert(engine::GameObject& node) {
    auto* alert = node.GetComponent<EditorNodeAlert>();
    if (!alert) {
        alert = node.AddComponent<EditorNodeAlert>();
        engine::GameObject* ringObject = engine::GameObject::Create("Alert", &node);
        // Over the node's own pictures and large enough to show around the biggest of them.
        ringObject->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.1f));
        ringObject->SetLocalScale(engine::Vector3(2.4f, 2.4f, 1.0f));
        auto* sprite = ringObject->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = kRingSprite;
        sprite->sortingLayerName = "Nodes";
        sprite->sortingOrder = 20;
        alert->ring = sprite;
    }
    alert->elapsed = 0.0f;
    return alert;
}

void EditorNodeAlert::Update() {
    elapsed += engine::Time::unscaledDeltaTime();
    engine::SpriteRenderer* sprite = ring.get();
    // The end comes after 4 * 0.6 = 2.4 seconds, or at once if the ring is gone.
    if (elapsed >= kPulses * kPulseSeconds || !sprite) {
        engine::GameObject::Destroy(this);
        return;
    }
    // Each pulse starts opaque, fades out by its middle and returns: at 0.9 s the phase is 0.5,
    // the cosine -1 and the alpha 0.
    const float phase = std::fmod(elapsed, kPulseSeconds) / kPulseSeconds;
    sprite->color.a = 0.5f + 0.5f * std::cos(phase * 6.2831853f);
}

void EditorNodeAlert::OnDestroy() {
    // The ring is an object of its own under the node, so removing the component alone would leave
    // it there.
    if (engine::SpriteRenderer* sprite = ring.get()) engine::GameObject::Destroy(sprite->gameObject());
}
