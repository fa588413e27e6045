#pragma once
// IntroHeroEye: an eye of the intro's hero; it looks at whichever of its targets is nearest to
// the hero (the earlier one on a tie).
//
// Template fields: "pupil", "heroRoot" (objects), "targets" (list of objects), "radius", "maxY".
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class IntroHeroEye : public engine::Component {
public:
    engine::Ref<engine::GameObject> pupil;
    float radius = 0.0f;
    float maxY = 1.0f;
    engine::Ref<engine::GameObject> heroRoot;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Ref<engine::GameObject> target;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Update() override;

private:
    void ChooseTarget();
};
