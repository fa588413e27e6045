#pragma once
// UnscaledTimeParticle: advances the particle system on its object (children included) by the
// real frame time, so an effect keeps playing while the game is paused at time scale 0.
#include "engine/Component.h"

class UnscaledTimeParticle : public engine::Component {
public:
    bool play = true;
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Update() override;
};
