#pragma once
// LoopNode: sends runners through its body (link 0) or out (link 1). A Counter loop lets a
// runner through the body a given number of times, counting down on each arrival; a Switched
// loop only changes when it is switched. The counter comes back only with a reset.
#include "engine/Ref.h"
#include "runtime/LoopDirection.h"
#include "runtime/LoopType.h"
#include "runtime/Node.h"

namespace engine {
class TextMesh;
}

class LoopNode : public Node {
public:
    engine::Ref<engine::GameObject> nextImage;
    engine::Ref<engine::GameObject> skipImage;
    engine::Ref<engine::GameObject> valueObject;
    engine::Ref<engine::TextMesh> valueText;
    engine::Ref<NodeFlash> flash;
    engine::Ref<engine::GameObject> flashNextImage;
    engine::Ref<engine::GameObject> flashSkipImage;
    engine::Ref<NodeFlash> flashValue;
    engine::Ref<engine::TextMesh> flashValueText;
    LoopType type = LoopType::Counter;
    LoopDirection direction = LoopDirection::Next;
    int maxValue = 0;
    int value = 0;

    void Reset() override;
    Node* GetNextNode() override;
    void DoAction(Enemy& runner) override;
    void Switch(bool animated) override;
    void UpdateDirection();
    void CreatePathes() override;
    void ArrangePathes() override;
    void LoadFields(const engine::TemplateFields& fields) override;

private:
    // Turns the skip pictures (node and flash) round where they point away from the exit.
    void PointSkipArrows();
};
