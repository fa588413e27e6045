/*
 * Each frame picks the nearest active target, then places the pupil with
 * IntroBitEye::PupilPosition, so both kinds of eye follow the same rule.
 */
#include "app/IntroHeroEye.h"

#include <cmath>
#include <limits>

#include "app/IntroBitEye.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(IntroHeroEye);

void IntroHeroEye::LoadFields(const engine::TemplateFields& f) {
    if (auto* o = f.Object("pupil")) pupil = o;
    if (auto* o = f.Object("heroRoot")) heroRoot = o;
    // Names that are not found are left out; the rest keep the template's order, which decides
    // ties.
    for (const auto& entry : engine::Json::GetArray(f.json(), "targets"))
        if (engine::GameObject* o = f.root().Find(engine::Json::AsString(entry))) targets.emplace_back(o);
    radius = f.Float("radius", radius);
    maxY = f.Float("maxY", maxY);
}

// If no target is active, the previous choice stays and the eye keeps looking there. With
// distances 2, 1.5 and 1.5 the second target is chosen.
void IntroHeroEye::ChooseTarget() {
    if (!heroRoot) return;
    const engine::Vector3 hero = heroRoot->position();
    // Starting from infinity lets the first active target always be accepted.
    float best = std::numeric_limits<float>::infinity();
    for (auto& t : targets) {
        if (!t || !t->activeInHierarchy()) continue;
        engine::Vector3 d = t->position() - hero;
        float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (dist < best) {  // strictly nearer: the earlier target wins a tie
            best = dist;
            target = t.get();
        }
    }
}

void IntroHeroEye::Update() {
    ChooseTarget();
    if (!pupil || !target) return;
    pupil->SetLocalPosition(IntroBitEye::PupilPosition(gameObject()->position(), target->position(), radius, maxY));
}
