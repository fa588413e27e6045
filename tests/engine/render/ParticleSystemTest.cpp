/*
 * Checks particle emission, lifetime, stopping, seeding and size rounding by stepping systems by
 * hand and counting the particles left. The tests that create systems construct an Engine first
 * and then call Simulate with chosen time steps, so no frame loop or real clock is involved and
 * the counts can be worked out on paper. Simulate's second argument is false where a system is
 * stepped alone and left at its default where children must follow.
 */
#include "engine/render/ParticleSystem.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

// Equal minimum and maximum give each particle the same 0.5 s life, which makes the expected
// counts exact.
ParticleSystem* Make(const char* name) {
    auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
    ps->lifetimeMin = ps->lifetimeMax = 0.5f;
    return ps;
}

TEST(ParticleSystemTest, BurstRateLifetimeAndStop) {
    Engine engine;
    ParticleSystem* ps = Make("Kill");
    ps->loop = false;
    ps->duration = 1.0f;
    ps->burstCount = 20;
    ps->rateOverTime = 10;
    ps->Simulate(0.25f, false);
    // The rate yields 10 * 0.25 = 2.5 particles: two appear and the half carries into the next
    // step.
    EXPECT_EQ(ps->particleCount(), 20 + 2);
    ps->Simulate(0.5f, false);  // those have lived out their 0.5 s; 5 more (half a particle carried)
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(2.0f, false);  // the last 0.25 s of the 1 s cycle emit 3, then no more
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    ps->Simulate(1.0f, false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ParticleSystem* trail = Make("Trail");
    trail->rateOverTime = 100;
    trail->Simulate(0.1f, false);
    trail->Stop();
    int left = trail->particleCount();
    EXPECT_GT(left, 0);
    trail->Simulate(0.1f, false);
    EXPECT_LE(trail->particleCount(), left);  // stopped: what is there fades, nothing new
    trail->Stop(true);
    EXPECT_EQ(trail->particleCount(), 0);
}

TEST(ParticleSystemTest, SameSeedSameEffectAndABoundedPool) {
    Engine engine;
    ParticleSystem* a = Make("A");
    ParticleSystem* b = Make("B");
    for (auto* p : {a, b}) {
        p->seed = 77;
        p->rateOverTime = 50;
        p->radius = 0.5f;
        p->Simulate(0.2f, false, true);
    }
    // Must stop the test on a mismatch, since the loop indexes both arrays by a's count.
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (int i = 0; i < a->particleCount(); ++i) EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);

    ParticleSystem* flood = Make("Flood");
    flood->maxParticles = 40;
    flood->Emit(1000);
    EXPECT_EQ(flood->particleCount(), 40);
}

TEST(ParticleSystemTest, SimulateReachesChildSystems) {
    Engine engine;
    ParticleSystem* parent = Make("Effect");
    auto* child = GameObject::Create("Sparks", parent->gameObject())->AddComponent<ParticleSystem>();
    parent->rateOverTime = child->rateOverTime = 20;
    parent->Simulate(0.5f);
    EXPECT_EQ(parent->particleCount(), 10);
    EXPECT_EQ(child->particleCount(), 10);
}

// A shrinking particle passes few drawn sizes, each within 4.5 % of its own; small ones keep
// theirs.
TEST(ParticleSizeTest, SizesFromSixteenPixelsUpComeInEighthOctaves) {
    std::set<float> drawn;
    for (float px = 18.0f; px <= 70.0f; px += 0.05f) {
        const float d = ParticleSystem::DrawnSize(px);
        EXPECT_NEAR(d, px, px * 0.045f + 0.5f) << px;
        drawn.insert(d);
    }
    // 18 to 70 px is just under two octaves, so at eight steps each about sixteen sizes, plus one
    // for the ends.
    EXPECT_LE(drawn.size(), 17u);
    EXPECT_EQ(ParticleSystem::DrawnSize(9.3f), 9.3f);
}

}  // namespace
}  // namespace engine
