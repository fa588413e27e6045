#pragma once
// BatteryEnemy: a battery that refills the heroes' shared battery when a hero touches it.
// Moving batteries only merge with batteries.
#include "runtime/Enemy.h"

class BatteryEnemy : public Enemy {
public:
    static constexpr float kBatteryRemoveDelay = 3.0f;

    engine::Ref<engine::GameObject> particles;

    EnemyType enemyType() const override { return EnemyType::Battery; }
    BatteryEnemy() { checksTouchesWhenMoving_ = true; }
    void Kill() override { Kill(false); }
    void Kill(bool showParticles);
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void Interact(Enemy& other) override;
};
