#pragma once
// NodePath: the drawn line of one link, a child of the node the link leaves. Its layout is in
// the leaving node's coordinates: the line starts outDistance from that node's centre and ends
// inDistance before the target's; an arrow head takes the last 0.2 units.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

class Node;
namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

class NodePath : public engine::Component {
public:
    static constexpr float kArrowLength = 0.2f;

    engine::Ref<engine::GameObject> image;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<Node> fromNode;
    engine::Ref<Node> toNode;
    engine::Vector3 toPos;
    bool showArrow = false;
    float outDistance = 0.0f;
    float inDistance = 0.0f;
    engine::Vector3 worldFromPos;
    engine::Vector3 worldToPos;
    engine::Vector3 initImageScale = engine::Vector3::One();

    void Arrange();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
};
