#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "runtime/EnemyEye.h"

using engine::GameObject;
using engine::Vector3;

// The eye keeps its place in its character's space between frames: it must still look the right
// way after the root, the part between, or the eye itself has moved.
TEST(EnemyEyeTest, LooksFromWhereItIsAfterAnyLevelMoves) {
    engine::Engine engine;
    auto* root = GameObject::Create("root");
    auto* all = GameObject::Create("All", root);
    auto* eyeObject = GameObject::Create("Eye", all);
    auto* pupil = GameObject::Create("Pupil", eyeObject);
    auto* target = GameObject::Create("target");
    target->SetLocalPosition({10, 0, 0});
    auto* eye = eyeObject->AddComponent<EnemyEye>();
    eye->pupil = pupil;
    eye->isHero = true;
    eye->counter = 1;  // between searches: looks at its target
    eye->target = target;

    struct Step {
        const char* what;
        void (*move)(GameObject* root, GameObject* all, GameObject* eye);
        float pupilX;
    };
    const Step steps[] = {
        {"start", [](GameObject*, GameObject*, GameObject*) {}, 1.0f},
        {"root past the target", [](GameObject* r, GameObject*, GameObject*) { r->SetLocalPosition({20, 0, 0}); }, -1.0f},
        {"part between back", [](GameObject*, GameObject* a, GameObject*) { a->SetLocalPosition({-15, 0, 0}); }, 1.0f},
        {"eye itself", [](GameObject*, GameObject*, GameObject* e) { e->SetLocalPosition({8, 0, 0}); }, -1.0f},
        {"part between flipped", [](GameObject*, GameObject* a, GameObject*) { a->SetLocalScale({-1, 1, 1}); }, 1.0f},
    };
    for (const Step& step : steps) {
        step.move(root, all, eyeObject);
        eye->Move();
        EXPECT_FLOAT_EQ(pupil->localPosition().x, step.pupilX * eye->radius) << step.what;
    }
}
