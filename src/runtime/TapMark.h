#pragma once
// TapMark: where a watched play's recorded tap lands, a ring that opens out from the node and
// fades, on real time (so it shows at any speed and while the play stands still), then goes.
// Made from the template "Game/TapMark" as a child of the tapped node.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/render/SpriteRenderer.h"

class Node;

class TapMark : public engine::Component {
public:
    static constexpr const char* kTemplate = "Game/TapMark";
    static constexpr float kDuration = 0.6f;
    static constexpr float kStartScale = 0.7f;
    static constexpr float kEndScale = 2.1f;

    // Shows a mark on the node; null when the template is missing.
    static TapMark* Show(Node& node);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(float t);
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers_;
    std::vector<float> alphas_;  // each picture's own alpha, faded in proportion
    engine::TweenHandle tween_;
};
