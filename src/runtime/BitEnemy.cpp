/*
 * Decides what a bit does to the characters it touches and how it ends. Interact merges or
 * destroys by the other's type, while Kill hides the picture's parts before the bit vanishes.
 */
#include "runtime/BitEnemy.h"

#include "audio/SoundFX.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "runtime/BatteryEnemy.h"
#include "runtime/BitPart.h"

TIBERON_COMPONENT(BitEnemy);

void BitEnemy::LoadFields(const engine::TemplateFields& fields) {
    Enemy::LoadFields(fields);
    // Entries that are not strings, name no object or lead to one without a BitPart are skipped.
    for (const auto& path : fields.Array("parts"))
        if (path.is_string())
            if (engine::GameObject* o = fields.root().Find(path.get_ref<const std::string&>()))
                if (BitPart* p = o->GetComponent<BitPart>()) parts.emplace_back(p);
}

void BitEnemy::Interact(Enemy& other) {
    switch (other.enemyType()) {
        case EnemyType::Bit: MergeWith(other); break;
        case EnemyType::Battery:
            // Passing true shows the battery's particles, which its plain Kill() leaves hidden.
            if (auto* battery = dynamic_cast<BatteryEnemy*>(&other)) battery->Kill(true);
            PlaySoundFX(SoundFX::BatteryCollect);
            break;
        default: break;
    }
}

void BitEnemy::Kill() {
    if (!isAlive_) return;
    Enemy::Kill();
    for (auto& p : parts)
        if (BitPart* part = p.get(); part && part->hideOnKill) part->gameObject()->SetActive(false);
    VanishAfterKill();
}

void BitEnemy::FinishMoving() {
    PlaySoundFX(SoundFX::BitHide);
    Enemy::FinishMoving();
}
