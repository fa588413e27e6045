/*
 * Turns the nearest living opponent into a small offset of the pupil. The owner's step calls Move,
 * which searches again through FindTarget on every 60th call and sets the pupil each time. Start
 * takes side and manager from the owner, then listens for removals to replace a lost target at
 * once.
 */
#include "runtime/EnemyEye.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "runtime/CharactersManager.h"
#include "runtime/Enemy.h"

TIBERON_COMPONENT(EnemyEye);

void EnemyEye::LoadFields(const engine::TemplateFields& fields) {
    pupil = fields.Object("pupil");
    radius = fields.Float("radius", radius);
    isHero = fields.Bool("isHero", isHero);
}

void EnemyEye::Start() {
    if (enemy) {
        charactersManager = enemy->charactersManager;
        isHero = enemy->isHero();
    }
    if (CharactersManager* cm = charactersManager.get())
        removed_ = cm->OnEnemyRemoved.Add([this](Enemy& e) {
            if (targetEnemy.get() == &e) {
                targetEnemy.Reset();
                FindTarget();
            }
        });
    FindTarget();
}

void EnemyEye::FindTarget() {
    targetEnemy.Reset();
    // With no opponent the eye's target is its own character.
    target = enemy ? enemy->gameObject() : nullptr;
    CharactersManager* cm = charactersManager ? charactersManager.get() : (enemy ? enemy->charactersManager.get() : nullptr);
    if (!cm) return;
    const engine::Vector3 here = gameObject()->position();
    float best = std::numeric_limits<float>::max();
    for (auto& ref : cm->enemies) {
        Enemy* e = ref.get();
        // A character being removed may still be listed while the removal callback searches, so it
        // is ruled out explicitly.
        if (!e || e == enemy || !e->isAlive() || cm->IsEnemyRemoved(*e)) continue;
        if (e->isHero() == isHero) continue;
        const float d = (e->gameObject()->position() - here).sqrMagnitude();
        if (d < best) {
            best = d;
            targetEnemy = e;
        }
    }
    if (Enemy* t = targetEnemy.get()) target = t->gameObject();
}

void EnemyEye::Move() {
    // The first call searches, then the 61st and the 121st.
    if (counter == 0) FindTarget();
    counter = (counter + 1) % kSearchFrames;
    engine::GameObject* t = target.get();
    engine::GameObject* p = pupil.get();
    if (!t || !p) return;
    const engine::Vector3 d = t->position() - gameObject()->position();
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // cos and sin of the direction's angle; looking at itself counts as looking right.
    const float c = length > 0.0f ? d.x / length : 1.0f;
    const float s = length > 0.0f ? d.y / length : 0.0f;
    // Only the upward offset is capped: radius 0.05 and maxY 0.02 give (0, 0.02) for a target
    // straight above.
    p->SetLocalPosition(engine::Vector3(radius * c, std::min(radius * s, maxY), 0.0f));
}
