#pragma once
// TransformRepeater: after every frame, copies another object's world position and rotation
// (and, if asked, its local scale) onto its own object, so a part drawn elsewhere in the tree
// (an eye over a sprite, a label over a node) moves with it.
#include "engine/Component.h"
#include "engine/Ref.h"

class TransformRepeater : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    bool repeatPosition = true;
    bool repeatEulerAngles = true;
    bool repeatLocalScale = false;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void LateUpdate() override;
};
