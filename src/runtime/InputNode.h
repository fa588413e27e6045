#pragma once
// InputNode: a gate. Runners pass an On input along link 0 and wait at an Off one until it is
// switched On.
#include "engine/Ref.h"
#include "runtime/InputState.h"
#include "runtime/Node.h"

class InputNode : public Node {
public:
    engine::Ref<engine::GameObject> offImage;
    engine::Ref<engine::GameObject> onImage;
    engine::Ref<NodeFlash> flash;
    engine::Ref<engine::GameObject> flashOffImage;
    engine::Ref<engine::GameObject> flashOnImage;
    InputState state = InputState::Off;

    void Reset() override;
    Node* GetNextNode() override;
    void Switch(bool animated) override;
    void UpdateState();
    void LoadFields(const engine::TemplateFields& fields) override;
};
