#pragma once
// EditorNodeAlert: a red ring that pulses kPulses times around a node the check before a test
// play found a problem with, then goes (on unscaled time; the component removes itself and
// its ring). Alert(node) starts it, or starts it over on a node that already has one.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class EditorNodeAlert : public engine::Component {
public:
    static constexpr int kPulses = 4;
    static constexpr float kPulseSeconds = 0.6f;
    static constexpr const char* kRingSprite = "LevelEditor/Skin/alert_ring";

    static EditorNodeAlert* Alert(engine::GameObject& node);

    float elapsed = 0.0f;
    engine::Ref<engine::SpriteRenderer> ring;

protected:
    void Update() override;
    void OnDestroy() override;
};
