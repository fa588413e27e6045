#pragma once
// EnemyEye: moves a character's pupil to look at the nearest opposing character: a hero's eye
// at the nearest enemy, any other eye at the nearest hero. It searches only every 60 frames and
// when the character it looks at is removed.
#include "engine/Component.h"
#include "engine/Connection.h"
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
    engine::ScopedConnection removed_;
};
