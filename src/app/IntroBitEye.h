#pragma once
// IntroBitEye: an eye of the intro's bit; its pupil looks at the target.
//
// Template fields: "pupil", "target" (objects), "radius", "maxY".
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class IntroBitEye : public engine::Component {
public:
    engine::Ref<engine::GameObject> pupil;
    float radius = 0.0f;
    float maxY = 1.0f;
    engine::Ref<engine::GameObject> target;

    // Where a pupil sits to look from `eye` at `at`: on the circle of `radius`, its height
    // limited to `maxY` (eyes look down and sideways more than up).
    static engine::Vector3 PupilPosition(const engine::Vector3& eye, const engine::Vector3& at, float radius, float maxY);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Update() override;
};
