/*
 * Turns a character's pupil toward its nearest opponent. Each Move settles where the target is,
 * from this frame's hero list or from the target's own object, and places the pupil on a circle
 * around the eye in that direction. FindTarget rescans the candidates on a search frame or once
 * the target is lost, and both measure from worldPosition. The owner must be set before Start,
 * which copies the manager and the side from it.
 */
#include "runtime/EnemyEye.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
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
    // The owner's side replaces the isHero read from the template, which therefore counts only for
    // an eye without an owner.
    if (enemy) {
        charactersManager = enemy->charactersManager;
        isHero = enemy->isHero();
    }
    FindTarget();
}

CharactersManager* EnemyEye::manager() const {
    return charactersManager ? charactersManager.get() : (enemy ? enemy->charactersManager.get() : nullptr);
}

bool EnemyEye::TargetLost() const {
    if (!targetEnemy.raw()) return false;  // looking at nobody: nothing to lose
    const Enemy* t = targetEnemy.get();
    const CharactersManager* cm = manager();
    // A set raw pointer whose get() gives null means the target no longer exists, which counts as
    // lost just like one marked for removal.
    return !t || (cm && cm->IsEnemyRemoved(*t));
}

engine::Vector3 EnemyEye::worldPosition() {
    engine::GameObject* self = gameObject();
    const std::uint64_t stamp = self->engine().hierarchyStamp();
    const engine::Vector3& local = self->localPosition();
    if (!cached_ || stamp != cachedStamp_ || !(local == cachedLocal_)) {
        engine::GameObject* parent = self->parent();
        anchor_ = parent ? parent->parent() : nullptr;
        if (!anchor_) {
            // Without a grandparent there is no space to cache in, so the position is worked out
            // in full on every call.
            cached_ = false;
            return self->position();
        }
        // The same steps as the walk up from the eye, split after the parent's, so the result
        // is the same to the last bit.
        parent->StampTransformChanges();
        anchorOffset_ = parent->TransformPointToParent(local);
        cachedLocal_ = local;
        cachedStamp_ = stamp;
        cached_ = true;
    }
    // The anchor's current transform is applied on each call, so a moving character needs no
    // refresh of the cached offset.
    return anchor_->TransformPoint(anchorOffset_);
}

void EnemyEye::FindTarget() {
    targetEnemy.Reset();
    // The owner's own object is the fallback, so the eye still has something to look at when no
    // opponent qualifies.
    target = enemy ? enemy->gameObject() : nullptr;
    CharactersManager* cm = manager();
    if (!cm) return;
    const engine::Vector3 here = worldPosition();
    float best = std::numeric_limits<float>::max();
    if (!isHero) {
        for (const CharactersManager::SeenHero& h : cm->HeroesThisFrame()) {
            Enemy* e = h.hero.get();
            if (!e || e == enemy || cm->IsEnemyRemoved(*e)) continue;
            // Squared distances order candidates just as real ones do, and the strict comparison
            // keeps the first of two equally near.
            const float d = (h.position - here).sqrMagnitude();
            if (d < best) {
                best = d;
                targetEnemy = e;
            }
        }
    } else {
        for (auto& ref : cm->enemies) {
            Enemy* e = ref.get();
            if (!e || e == enemy || !e->isAlive() || e->isHero() || cm->IsEnemyRemoved(*e)) continue;
            const float d = (e->gameObject()->position() - here).sqrMagnitude();
            if (d < best) {
                best = d;
                targetEnemy = e;
            }
        }
    }
    if (Enemy* t = targetEnemy.get()) target = t->gameObject();
}

void EnemyEye::Move() {
    // An eye that looks at a hero finds its place in the frame's list of heroes; a hero not on
    // it any more is gone, and a new target is looked for at once.
    engine::Vector3 at;
    bool known = false;
    bool lost = false;
    if (!isHero && counter != 0 && targetEnemy.raw()) {
        lost = true;
        if (CharactersManager* cm = manager())
            for (const CharactersManager::SeenHero& h : cm->HeroesThisFrame())
                if (h.hero.raw() == targetEnemy.raw()) {
                    at = h.position;
                    known = true;
                    lost = cm->IsEnemyRemoved(*h.hero.raw());
                    break;
                }
    } else if (isHero && counter != 0) {
        lost = TargetLost();
    }
    if (counter == 0 || lost) {
        FindTarget();
        // A place found above belongs to the old target, so the new target's object must be read
        // instead.
        known = false;
    }
    // The counter runs from 0 to 59, so searches fall on calls 1, 61, 121 and so on.
    counter = (counter + 1) % kSearchFrames;
    engine::GameObject* p = pupil.get();
    if (!p) return;
    engine::GameObject* t = known ? nullptr : target.get();
    if (!known && !t) return;
    const engine::Vector3 d = (known ? at : t->position()) - worldPosition();
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // cos and sin of the direction's angle; looking at itself counts as looking right.
    const float c = length > 0.0f ? d.x / length : 1.0f;
    const float s = length > 0.0f ? d.y / length : 0.0f;
    // With radius 0.05 and an offset of (3, 4), length is 5 and the pupil goes to (0.03, 0.04).
    // Only upward movement is capped by maxY.
    p->SetLocalPosition(engine::Vector3(radius * c, std::min(radius * s, maxY), 0.0f));
}
