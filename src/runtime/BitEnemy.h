#pragma once
// BitEnemy: a bit for heroes to collect. A moving bit merges with bits it touches and destroys
// batteries it runs into.
#include <vector>

#include "runtime/Enemy.h"

class BitPart;

class BitEnemy : public Enemy {
public:
    std::vector<engine::Ref<BitPart>> parts;

    EnemyType enemyType() const override { return EnemyType::Bit; }
    BitEnemy() { checksTouchesWhenMoving_ = true; }
    void Kill() override;
    void FinishMoving() override;
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Interact(Enemy& other) override;
};
