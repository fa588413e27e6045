#pragma once
// IntroAnimation: the intro's short story on game time: the hero runs in from the left, spots a
// bit floating by, the bit drifts over and is collected, the hero hops for joy and the title
// appears; at the end it tells the Intro.
//
// Template fields: "hero", "bit", "title" (objects), "intro" (object with the Intro).
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class Intro;

class IntroAnimation : public engine::Component {
public:
    static constexpr float kLength = 7.0f;

    engine::Ref<engine::GameObject> hero;
    engine::Ref<engine::GameObject> bit;
    engine::Ref<engine::GameObject> title;
    engine::Ref<Intro> intro;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Coroutine Play();
    engine::Vector3 bitHome_;
    float bob_ = 0.0f;
    bool bobbing_ = true;
};
