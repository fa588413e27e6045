#include "engine/ui/Clickables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CircleCollider.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

class Pressable : public Component, public PointerHandler {
public:
    bool HandlesPress() const override { return true; }
};

std::vector<std::string> Names(const std::vector<Clickables::Item>& items) {
    std::vector<std::string> names;
    for (const auto& i : items) names.push_back(i.object->name());
    return names;
}

TEST(ClickablesTest, ListsWhatAPressCouldReachOnScreen) {
    test::UiTestScene scene(1080, 1920);
    // A 200 x 100 button left of centre; the same covered by a panel; one switched off; one
    // under a non-interactable group; one off screen; an image that takes no presses.
    auto* play = scene.Widget("PlayButton", {-300, 0}, {200, 100});
    play->gameObject()->AddComponent<Button>();
    auto* hidden = scene.Widget("HiddenButton", {300, 0}, {200, 100});
    hidden->gameObject()->AddComponent<Button>();
    scene.Widget("Panel", {300, 0}, {400, 400});  // later sibling: drawn over the hidden button
    auto* off = scene.Widget("OffButton", {0, 500}, {200, 100});
    off->gameObject()->AddComponent<Button>()->interactable = false;
    auto* group = scene.Widget("Group", {0, -500}, {300, 300});
    group->gameObject()->AddComponent<AlphaGroup>()->interactable = false;
    scene.Widget("GroupButton", {}, {200, 100}, group->gameObject())->gameObject()->AddComponent<Button>();
    scene.Widget("FarButton", {2000, 0}, {200, 100})->gameObject()->AddComponent<Button>();
    scene.Widget("Picture", {0, 800}, {200, 100});
    // A scene object with a collider, seen by a camera at 100 px a unit.
    GameObject* cam = GameObject::Create("Camera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
    GameObject* node = GameObject::Create("Node");
    node->SetPosition({2, 3, 0});
    node->AddComponent<CircleCollider>()->radius = 0.5f;
    node->AddComponent<Pressable>();
    scene.canvas->Layout();

    const auto all = Clickables::OnScreen(scene.events, scene.screen);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"PlayButton", "Node"}));
    ASSERT_EQ(all.size(), 2u);
    // Screen pixels from the top left.
    EXPECT_NEAR(all[0].rect.x, 540 - 300 - 100, 0.5f);
    EXPECT_NEAR(all[0].rect.y, 960 - 50, 0.5f);
    EXPECT_NEAR(all[0].rect.width, 200, 0.5f);
    EXPECT_NEAR(all[0].rect.height, 100, 0.5f);
    EXPECT_NEAR(all[1].centre.x, 540 + 200, 0.5f);
    EXPECT_NEAR(all[1].centre.y, 960 - 300, 0.5f);
    EXPECT_NEAR(all[1].rect.width, 100, 0.5f);

    EXPECT_EQ(Clickables::Named(scene.events, scene.screen, "PlayButton").size(), 1u);
    EXPECT_TRUE(Clickables::Named(scene.events, scene.screen, "HiddenButton").empty());
    EXPECT_TRUE(Clickables::OnScreen(scene.events, scene.screen, group->gameObject()).empty());
    // Switched off, a button is gone from the list; the press target at its centre too.
    play->gameObject()->SetActive(false);
    EXPECT_EQ(Names(Clickables::OnScreen(scene.events, scene.screen)), (std::vector<std::string>{"Node"}));
    EXPECT_EQ(scene.events.PressTargetAt(scene.ScreenPoint({-300, 0})), nullptr);
}

}  // namespace
}  // namespace engine
