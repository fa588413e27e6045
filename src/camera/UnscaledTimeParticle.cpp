/*
 * Steps the particle system on its object by hand from Update, looking it up anew each frame.
 */
#include "camera/UnscaledTimeParticle.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"

TIBERON_COMPONENT(UnscaledTimeParticle);

void UnscaledTimeParticle::Update() {
    // While play is false this component stops advancing the effect; setting it again resumes with
    // the current frame's time only.
    if (!play) return;
    if (auto* ps = gameObject()->GetComponent<engine::ParticleSystem>())
        ps->Simulate(engine::Time::unscaledDeltaTime(), true, false);
}

void UnscaledTimeParticle::LoadFields(const engine::TemplateFields& f) { play = f.Bool("play", play); }
