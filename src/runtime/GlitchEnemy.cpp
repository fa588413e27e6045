/*
 * Decides what a glitch does to each kind of character it meets, with the matching sound, and
 * makes its own death end in vanishing.
 */
#include "runtime/GlitchEnemy.h"

#include "audio/SoundFX.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "runtime/BatteryEnemy.h"

TIBERON_COMPONENT(GlitchEnemy);

void GlitchEnemy::Interact(Enemy& other) {
    switch (other.enemyType()) {
        case EnemyType::Glitch: MergeWith(other); break;
        case EnemyType::None:
        case EnemyType::Bit:
            other.Kill();
            PlaySoundFX(SoundFX::GlitchCollect);
            break;
        case EnemyType::Battery:
            if (auto* battery = dynamic_cast<BatteryEnemy*>(&other)) battery->Kill(true);
            PlaySoundFX(SoundFX::GlitchCollect);
            break;
    }
}

void GlitchEnemy::Kill() {
    // A glitch already dead returns here, so VanishAfterKill() is started once per death.
    if (!isAlive_) return;
    Enemy::Kill();
    VanishAfterKill();
}

void GlitchEnemy::FinishMoving() {
    PlaySoundFX(SoundFX::GlitchHide);
    Enemy::FinishMoving();
}
