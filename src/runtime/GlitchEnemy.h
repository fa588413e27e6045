#pragma once
// GlitchEnemy: a moving glitch kills the heroes and bits it touches, destroys batteries and
// merges with other glitches.
#include "runtime/Enemy.h"

class GlitchEnemy : public Enemy {
public:
    EnemyType enemyType() const override { return EnemyType::Glitch; }
    GlitchEnemy() { checksTouchesWhenMoving_ = true; }
    void Kill() override;
    void FinishMoving() override;

protected:
    void Interact(Enemy& other) override;
};
