/*
 * Checks easing curves at known points and tweens driven frame by frame through the engine. Since
 * RunFrames takes the frame length, the expected values follow from frames times step over the
 * tween's duration. The tests cover scaled and unscaled time, delays, and the ways a tween ends:
 * by running out, by Kill and by the death of its owner.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Easing.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

using namespace engine;

TEST(TweenTest, EasesHitKnownPoints) {
    struct Case { Ease ease; float t; float value; };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},    {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.value, 1e-5) << static_cast<int>(c.ease);
    for (Ease e : {Ease::Linear, Ease::OutCubic, Ease::InCubic, Ease::OutQuad, Ease::InQuad, Ease::InOutQuad,
                   Ease::OutBack}) {
        // The ends are compared exactly, unlike the points between, so that a finished tween lands
        // on its target. OutBack is included although it passes 1 on the way, with about 1.088 at
        // the halfway point.
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
    }
}

TEST(TweenTest, UnscaledTweenRunsWhilePausedScaledWaits) {
    Engine engine;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    bool doneA = false;
    Tweens::MoveLocal(a, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetUnscaled().OnComplete([&] { doneA = true; });
    Tweens::MoveLocal(b, {10, 0, 0}, 0.5f).SetEase(Ease::Linear);
    Time::SetTimeScale(0.0f);
    // 15 frames of 1/60 s are 0.25 s, half of the duration, so the unscaled tween stands at 5 of
    // 10 while the scaled one has not moved.
    engine.RunFrames(15, 1.0f / 60);
    EXPECT_NEAR(a->localPosition().x, 5.0f, 1e-3);
    EXPECT_EQ(b->localPosition().x, 0.0f);
    engine.RunFrames(15, 1.0f / 60);
    EXPECT_TRUE(doneA);
    EXPECT_FLOAT_EQ(a->localPosition().x, 10.0f);
    // Scaled time starts to count here, so the second tween needs its full 30 frames, or 0.5 s,
    // from now on.
    Time::SetTimeScale(1.0f);
    engine.RunFrames(30, 1.0f / 60);
    EXPECT_FLOAT_EQ(b->localPosition().x, 10.0f);
}

TEST(TweenTest, DelayStartValueKillAndOwnerDeath) {
    Engine engine;
    auto* o = GameObject::Create("o");
    o->SetLocalScale({2, 2, 2});
    Tweens::Scale(o, {4, 4, 4}, 0.1f).SetDelay(0.1f).SetEase(Ease::Linear);
    o->SetLocalScale({3, 3, 3});  // the tween reads its start when the delay is over
    // Six frames are exactly the 0.1 s delay, and the scale is still the 3 set by hand.
    engine.RunFrames(6, 1.0f / 60);
    EXPECT_FLOAT_EQ(o->localScale().x, 3.0f);
    engine.RunFrames(3, 1.0f / 60);
    // Three more frames are 0.05 s, half of the duration: 3 + 0.5 * (4 - 3) = 3.5. A start value
    // taken at creation would give 2 + 0.5 * 2 = 3.
    EXPECT_NEAR(o->localScale().x, 3.5f, 1e-3);

    auto* p = GameObject::Create("p");
    float value = 0;
    int updates = 0;
    // A tween of a bare number has no object to watch, so the token of p ties its life to that
    // object.
    auto h = Tweens::Float(p->lifeToken(), 0, 1, 1.0f, [&](float v) { value = v; })
                 .SetEase(Ease::Linear)
                 .OnUpdate([&] { ++updates; });
    engine.RunFrames(2, 0.1f);
    GameObject::Destroy(p);
    engine.RunFrames(5, 0.1f);
    EXPECT_FALSE(h.isActive());
    // Frames 1-2 and the frame of the Destroy itself ran; nothing after the object was freed.
    EXPECT_NEAR(value, 0.3f, 1e-5);
    EXPECT_EQ(updates, 3);

    auto* q = GameObject::Create("q");
    bool completed = false;
    auto k = Tweens::MoveLocal(q, {1, 1, 0}, 5.0f).OnComplete([&] { completed = true; });
    // Completing on Kill puts the target value in place and calls OnComplete at once; no frame
    // runs in between.
    k.Kill(/*complete=*/true);
    EXPECT_TRUE(completed);
    EXPECT_EQ(q->localPosition(), Vector3(1, 1, 0));
}
