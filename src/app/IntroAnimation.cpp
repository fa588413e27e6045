/*
 * Plays the intro as one coroutine of timed waits and tweens, while Update floats the bit until
 * the coroutine claims it. Both write the bit's position, and bobbing_ decides which of them may.
 * A missing hero or bit skips its steps, but the title and the closing call to Intro still follow.
 */
#include "app/IntroAnimation.h"

#include <cmath>

#include "app/Intro.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

TIBERON_COMPONENT(IntroAnimation);

void IntroAnimation::LoadFields(const engine::TemplateFields& f) {
    if (auto* o = f.Object("hero")) hero = o;
    if (auto* o = f.Object("bit")) bit = o;
    if (auto* o = f.Object("title")) title = o;
    if (auto* i = f.Get<Intro>("intro")) intro = i;
}

void IntroAnimation::Start() {
    // The resting place is read before any bobbing, as Update measures its offsets from it.
    if (bit) bitHome_ = bit->localPosition();
    if (title) title->SetActive(false);
    StartCoroutine(Play());
}

// The bit floats gently until it is collected.
void IntroAnimation::Update() {
    if (!bobbing_ || !bit) return;
    bob_ += engine::Time::deltaTime();
    // Offsetting from bitHome_ rather than the current position stops drift: the bit stays within
    // 0.12 units of home and tilts at most 6 degrees.
    bit->SetLocalPosition(bitHome_ + engine::Vector3(0.0f, 0.12f * std::sin(bob_ * 2.6f), 0.0f));
    bit->SetLocalRotation(6.0f * std::sin(bob_ * 1.7f));
}

engine::Coroutine IntroAnimation::Play() {
    engine::GameObject* h = hero.get();
    if (h) {
        // The template position is where the run ends; the hero is first moved 5 units to its
        // left.
        engine::Vector3 end = h->localPosition();
        h->SetLocalPosition(end + engine::Vector3(-5.0f, 0.0f, 0.0f));
        co_await engine::WaitSeconds{0.3f};
        engine::Tweens::MoveLocal(h, end, 1.3f).SetEase(engine::Ease::OutCubic);
        co_await engine::WaitSeconds{1.6f};
    }
    if (engine::GameObject* b = bit.get(); b && h) {
        // Update would otherwise overwrite the tweened position on each frame.
        bobbing_ = false;
        engine::Vector3 catchAt = h->localPosition() + engine::Vector3(0.55f, 0.35f, 0.0f);
        engine::Tweens::MoveLocal(b, catchAt, 0.7f).SetEase(engine::Ease::InQuad);
        co_await engine::WaitSeconds{0.6f};
        // Shrinking starts 0.6 s into the 0.7 s flight, so the bit is already vanishing as it
        // arrives.
        engine::Tweens::Scale(b, engine::Vector3::Zero(), 0.2f).SetEase(engine::Ease::InQuad);
        if (Intro* i = intro.get()) i->PlaySoundFX("bit_collect");
        // A happy hop.
        engine::Vector3 ground = h->localPosition();
        engine::Tweens::MoveLocal(h, ground + engine::Vector3(0.0f, 0.5f, 0.0f), 0.22f).SetEase(engine::Ease::OutQuad);
        co_await engine::WaitSeconds{0.22f};
        engine::Tweens::MoveLocal(h, ground, 0.25f).SetEase(engine::Ease::InQuad);
        // Longer than the 0.25 s landing, so the hop is over before the bit is switched off.
        co_await engine::WaitSeconds{0.4f};
        b->SetActive(false);
    }
    if (engine::GameObject* t = title.get()) t->SetActive(true);
    co_await engine::WaitSeconds{kLength - 3.4f};
    if (Intro* i = intro.get()) i->OnAnimationComplete();
}
