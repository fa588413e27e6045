// Pieces of the intro: the 3:4 picture band, eyes that follow, the title's timing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/IntroBitEye.h"
#include "app/IntroCamera.h"
#include "app/IntroHeroEye.h"
#include "app/Logo.h"
#include "app/LogoPart.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/AlphaGroup.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A 3:4 band across 1080 pixels is 1080 * 4 / 3 = 1440 high, which is 0.75 of the 1920 screen. The
// other quarter is split evenly, so the viewport starts at 0.125.
TEST(IntroCameraTest, ShowsAThreeByFourBandAcrossTheWidth) {
    engine::Engine engine;
    engine::Screen screen(1080, 1920);
    GameObject* o = GameObject::Create("Camera");
    auto* camera = o->AddComponent<engine::Camera>();
    o->AddComponent<IntroCamera>();
    EXPECT_FLOAT_EQ(camera->viewport.width, 1.0f);
    EXPECT_FLOAT_EQ(camera->viewport.height, 1440.0f / 1920.0f);
    EXPECT_FLOAT_EQ(camera->viewport.y, (1.0f - 1440.0f / 1920.0f) / 2.0f);
    screen.SetSize(1536, 2048);  // a tablet is exactly 3:4
    // A new screen size reaches the viewport with the next tick, not inside SetSize. Here 1536 * 4
    // / 3 = 2048 is the full height, so no bars remain.
    engine.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(camera->viewport.height, 1.0f);
    EXPECT_FLOAT_EQ(camera->viewport.y, 0.0f);
}

TEST(IntroEyesTest, PupilLooksAtTheTargetAndLooksUpOnlySoFar) {
    Vector3 right = IntroBitEye::PupilPosition({0, 0}, {5, 0}, 0.1f, 1.0f);
    EXPECT_NEAR(right.x, 0.1f, 1e-6);
    EXPECT_NEAR(right.y, 0.0f, 1e-6);
    // The last argument caps only the way up: the pupil stops at 0.04 here, while the same radius
    // lets it travel the full 0.1 down.
    Vector3 up = IntroBitEye::PupilPosition({0, 0}, {0, 5}, 0.1f, 0.04f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(up.y, 0.04f);
    Vector3 down = IntroBitEye::PupilPosition({0, 0}, {0, -5}, 0.1f, 0.04f);
    EXPECT_NEAR(down.y, -0.1f, 1e-6);
}

TEST(IntroEyesTest, HeroEyeFollowsTheNearestTargetTheEarlierOnATie) {
    engine::Engine engine;
    GameObject* hero = GameObject::Create("Hero");
    GameObject* eye = GameObject::Create("Eye", hero);
    GameObject* pupil = GameObject::Create("Pupil", eye);
    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    left->SetPosition({-2, 0});
    right->SetPosition({2, 0});
    auto* look = eye->AddComponent<IntroHeroEye>();
    look->pupil = pupil;
    look->heroRoot = hero;
    look->radius = 0.1f;
    // Both targets are 2 away, so their order in this list decides and the eye picks left.
    look->targets = {left, right};
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(look->target.get(), left);
    EXPECT_NEAR(pupil->localPosition().x, -0.1f, 1e-6);

    // Now right is 1 away against 2 for left. The target is chosen again on the tick, so the pupil
    // swings to the other side.
    right->SetPosition({1, 0});
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(look->target.get(), right);
    EXPECT_NEAR(pupil->localPosition().x, 0.1f, 1e-6);
}

TEST(LogoTest, PartsStartAfterASecondOneStepApart) {
    engine::Engine engine;
    GameObject* logo = GameObject::Create("Logo");
    // Kept inactive while it is put together, so the timing starts at SetActive(true) below, right
    // before the start time is read.
    logo->SetActive(false);
    std::vector<LogoPart*> parts;
    for (int i = 0; i < 3; ++i) {
        GameObject* o = GameObject::Create("Part", logo);
        o->AddComponent<engine::AlphaGroup>();
        parts.push_back(o->AddComponent<LogoPart>());
    }
    logo->AddComponent<Logo>();
    for (LogoPart* p : parts) {
        // activeSelf is the part's own flag, so the inactive parent does not explain the false:
        // adding Logo has already hidden the parts and flattened them to zero width.
        EXPECT_FALSE(p->gameObject()->activeSelf());
        EXPECT_EQ(p->gameObject()->localScale(), Vector3(0, 1, 1));
    }
    logo->SetActive(true);
    const double start = engine::Time::unscaledTime();
    std::vector<double> appeared(parts.size(), -1.0);
    // 3000 ticks of 1 ms cover 3 s. The fine step matters because a part's appearance is noticed
    // only after a tick, and the tolerance below is 3 ms.
    for (int f = 0; f < 3000; ++f) {
        engine.Tick(0.001f);
        for (size_t i = 0; i < parts.size(); ++i)
            if (appeared[i] < 0 && parts[i]->gameObject()->activeSelf()) appeared[i] = engine::Time::unscaledTime() - start;
    }
    // The first part also waits one step of 0.075 s: the three are due at 1.075, 1.15 and 1.225 s.
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_NEAR(appeared[i], 1.0 + 0.075 * (i + 1), 0.003) << "part " << i;
    for (LogoPart* p : parts) EXPECT_EQ(p->gameObject()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
