#pragma once
// Spinner: turns its object steadily on unscaled time (the busy ring of waiting notices), so it
// keeps turning while a level is paused.
//
// Template fields: "degreesPerSecond" (negative turns clockwise on screen).
#include "engine/Component.h"

class Spinner : public engine::Component {
public:
    float degreesPerSecond = -300.0f;
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Update() override;
};
