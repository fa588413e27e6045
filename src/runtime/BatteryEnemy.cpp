/*
 * Hides a killed battery at once but removes it only after a delay, which gives the particles time
 * to show when the kill asked for them.
 */
#include "runtime/BatteryEnemy.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(BatteryEnemy);

void BatteryEnemy::LoadFields(const engine::TemplateFields& fields) {
    Enemy::LoadFields(fields);
    particles = fields.Object("particles");
}

void BatteryEnemy::Start() {
    if (engine::GameObject* p = particles.get()) p->SetActive(false);
    Enemy::Start();
}

void BatteryEnemy::Interact(Enemy& other) {
    if (other.enemyType() == EnemyType::Battery) MergeWith(other);
}

void BatteryEnemy::Kill(bool showParticles) {
    if (!isAlive_) return;
    if (showParticles)
        if (engine::GameObject* p = particles.get()) p->SetActive(true);
    // The call must name the base class: a plain Kill() would come back here through the override
    // without end.
    Enemy::Kill();
    Hide(false);
    RemoveLater(kBatteryRemoveDelay);
}
