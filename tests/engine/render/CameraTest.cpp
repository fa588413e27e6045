/*
 * Checks the camera's conversion between world and screen points on several screen shapes, its
 * guard against unusable sizes, and the choice of the main camera. Each test makes an Engine
 * before any game object, and the conversion test also a Screen. Neither is handed to the camera,
 * so both must stay alive while it is used.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    // In fractions of the screen: a width of 0.25 and a height of 0.5 on 1536 x 2048 make 384 x
    // 1024 pixels.
    Rect viewport;
};

class CameraRoundTrip : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CameraRoundTrip, WorldToScreenAndBack) {
    const ScreenCase& c = GetParam();
    Engine engine;
    Screen screen(c.width, c.height);
    GameObject* go = GameObject::Create("Camera");
    go->SetPosition({3.0f, -7.5f, -10.0f});
    Camera* cam = go->AddComponent<Camera>();
    cam->SetOrthographicSize(12.0f);
    cam->viewport = c.viewport;

    // The camera's own position lands in the middle of its viewport.
    Rect px = cam->pixelRect();
    Vector3 mid = cam->WorldToScreenPoint({3.0f, -7.5f, 0.0f});
    EXPECT_NEAR(mid.x, px.x + px.width / 2, 1e-3);
    EXPECT_NEAR(mid.y, px.y + px.height / 2, 1e-3);
    // The screen point's z is the distance in front of the camera: from -10 to 0 is 10.
    // ScreenToWorldPoint needs it to give the world z back.
    EXPECT_NEAR(mid.z, 10.0f, 1e-5);
    // The top edge of the view is orthographicSize above the camera.
    Vector3 top = cam->WorldToScreenPoint({3.0f, 4.5f, 0.0f});
    // -7.5 + 12 = 4.5, and the top is yMax because screen points count y upwards.
    EXPECT_NEAR(top.y, px.yMax(), 1e-2);

    for (Vector3 p : {Vector3(0, 0, 0), Vector3(-20.25f, 13.5f, 2), Vector3(100, -100, 0)}) {
        Vector3 s = cam->WorldToScreenPoint(p);
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, p.x, 1e-3) << c.name;
        EXPECT_NEAR(back.y, p.y, 1e-3) << c.name;
        EXPECT_NEAR(back.z, p.z, 1e-4) << c.name;
    }
}

// The name becomes the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, CameraRoundTrip,
                         ::testing::Values(ScreenCase{"Tall", 1080, 2340, {0, 0, 1, 1}},
                                           ScreenCase{"Phone", 1080, 1920, {0, 0, 1, 1}},
                                           ScreenCase{"Wide", 2048, 1536, {0, 0, 1, 1}},
                                           ScreenCase{"LowerHalf", 1080, 1920, {0, 0, 1, 0.5f}},
                                           ScreenCase{"RightQuarter", 1536, 2048, {0.75f, 0.25f, 0.25f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, RefusesSizesThatWouldDivideByZero) {
    Engine engine;
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->SetOrthographicSize(8.0f);
    // NaN compares false with everything, so a plain "size <= 0" check would let it through.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        cam->SetOrthographicSize(bad);
    EXPECT_EQ(cam->orthographicSize(), 8.0f);
}

TEST(Camera, MainPrefersTheTaggedCamera) {
    Engine engine;
    Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
    GameObject* mainObj = GameObject::Create("Main");
    mainObj->SetTag("MainCamera");
    Camera* main = mainObj->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    mainObj->SetActive(false);
    EXPECT_EQ(Camera::Main(), other);
}

}  // namespace
}  // namespace engine
