/*
 * Each frame adds the speed times the unscaled frame time to the object's local rotation, wrapped
 * by fmod so the stored angle stays under one full turn in either direction.
 */
#include "ui/Spinner.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"

TIBERON_COMPONENT(Spinner);

void Spinner::LoadFields(const engine::TemplateFields& f) { degreesPerSecond = f.Float("degreesPerSecond", degreesPerSecond); }

void Spinner::Update() {
    engine::GameObject* o = gameObject();
    float a = std::fmod(o->localRotation() + degreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
    o->SetLocalRotation(a);
}
