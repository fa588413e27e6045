#pragma once
// EnemyEye: moves a character's pupil to look at the nearest opposing character: a hero's eye
// at the nearest enemy, any other eye at the nearest hero (found among the heroes only, whose
// places are read once a frame). It searches only every 60 frames and when the character it
// looks at is removed, so a crowd's eyes cost the same per character however large it is.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/Ref.h"

class Enemy;
class CharactersManager;
namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

class EnemyEye : public engine::Component {
public:
    static constexpr int kSearchFrames = 60;

    engine::Ref<engine::GameObject> pupil;
    float radius = 0.05f;
    float maxY = 1.0f;
    bool isHero = false;
    Enemy* enemy = nullptr;  // the character this eye belongs to (its parent object's owner)
    engine::Ref<CharactersManager> charactersManager;
    int counter = 0;
    engine::Ref<Enemy> targetEnemy;
    engine::Ref<engine::GameObject> target;

    void Move();
    void FindTarget();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;

private:
    CharactersManager* manager() const;
    // The eye's world position, read through its character's root (moved every frame, so its
    // data is at hand) and the eye's cached place in the root's space: the objects in between
    // are read again only when the hierarchy stamp says something in between changed.
    engine::Vector3 worldPosition();
    // Whether the character looked at is gone or waiting for removal.
    bool TargetLost() const;

    engine::GameObject* anchor_ = nullptr;  // the eye's grandparent, which the cache is in
    engine::Vector3 anchorOffset_;           // the eye's place in anchor_'s space
    engine::Vector3 cachedLocal_;            // the eye's local position the cache was made for
    std::uint64_t cachedStamp_ = 0;
    bool cached_ = false;
};
