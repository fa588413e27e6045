#pragma once
// ConditionNode: a fork that sends runners left (link 0) or right (link 1); an Action switch
// (or, for the manual kind, the player's tap) turns it the other way.
#include "engine/Ref.h"
#include "runtime/ConditionDirection.h"
#include "runtime/Node.h"

class ConditionNode : public Node {
public:
    engine::Ref<engine::GameObject> leftImage;
    engine::Ref<engine::GameObject> rightImage;
    engine::Ref<NodeFlash> flash;
    engine::Ref<engine::GameObject> flashLeftImage;
    engine::Ref<engine::GameObject> flashRightImage;
    ConditionDirection direction = ConditionDirection::Left;

    void Reset() override;
    Node* GetNextNode() override;
    void Switch(bool animated) override;
    void UpdateDirection();
    void LoadFields(const engine::TemplateFields& fields) override;
};
