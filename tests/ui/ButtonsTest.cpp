// Buttons of windows and screens: the game button's press feel, focus and flash; the back
// button's back key; the skin-tinted backdrop.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/InputState.h"
#include "engine/ui/Image.h"
#include "level/SkinInfo.h"
#include "profile/SkinProfile.h"
#include "ui/BackButton.h"
#include "ui/Flashable.h"
#include "ui/ScenesManager.h"
#include "ui/UIButton.h"
#include "ui/WindowSkinBackground.h"
#include "ui/WindowsManager.h"
#include "ui/WindowsTestSupport.h"

namespace {

using engine::Vector3;

// Stands in for a real flash effect. Being both a component and a Flashable, it can sit on the
// object that the button's flash field points to and count the calls.
class CountingFlash : public engine::Component, public Flashable {
public:
    int flashes = 0;
    void Flash() override { ++flashes; }
};

// Advances in whole frames of 1/60 s. Adding 0.5 rounds to the nearest count, so 0.2 s gives 12
// frames even if the float product lands just under 12.
void RunFor(engine::Engine& engine, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine.Tick(1.0f / 60.0f);
}

TEST(UIButtonTest, ShrinksWhilePressedSpringsBackAndFlashesOnRelease) {
    engine::Engine engine;
    engine::GameObject* o = engine::GameObject::Create("Button");
    // A scale other than one shows that the button works relative to its own scale and does not
    // return to a fixed 1.
    o->SetLocalScale({2, 2, 1});
    auto* flash = engine::GameObject::Create("Flash", o)->AddComponent<CountingFlash>();
    engine::GameObject* focus = engine::GameObject::Create("Focus", o);
    o->SetActive(false);  // fields are set before the first enable, as a template does
    auto* button = o->AddComponent<UIButton>();
    button->flash = flash->gameObject();
    button->focusAnimation = focus;
    button->showFocusAtStart = false;
    o->SetActive(true);  // the first enable takes the scale and sets the focus
    EXPECT_EQ(button->initScale, Vector3(2, 2, 1));
    EXPECT_FALSE(focus->activeSelf());

    engine::PointerEventData e;
    button->OnPointerDown(e);
    RunFor(engine, 0.2f);
    // The pressed size is 95 percent of the starting scale: 2 * 0.95 = 1.9.
    EXPECT_NEAR(o->localScale().x, 1.9f, 1e-4);
    // The flash belongs to the release; pressing alone must not trigger it.
    EXPECT_EQ(flash->flashes, 0);
    button->OnPointerUp(e);
    RunFor(engine, 0.3f);
    EXPECT_NEAR(o->localScale().x, 2.0f, 1e-4);
    EXPECT_EQ(flash->flashes, 1);

    button->ShowFocusAnimation();
    EXPECT_TRUE(focus->activeSelf());
    button->HideFocusAnimation();
    EXPECT_FALSE(focus->activeSelf());
}

// The same press as above, held for the same 0.2 s, must leave the scale untouched when
// interactable is off.
TEST(UIButtonTest, ANonInteractableButtonDoesNotMove) {
    engine::Engine engine;
    engine::GameObject* o = engine::GameObject::Create("Button");
    auto* button = o->AddComponent<UIButton>();
    button->interactable = false;
    engine::PointerEventData e;
    button->OnPointerDown(e);
    RunFor(engine, 0.2f);
    EXPECT_EQ(o->localScale(), Vector3::One());
}

class BackButtonTest : public ::testing::Test, public uitest::WindowsFixture {};

// One key serves both windows and the screen's back button, so three presses are made: with the
// window open, while it fades, and with none left. Only the last may change the scene.
TEST_F(BackButtonTest, TheBackKeyGoesBackOnlyWithNoWindowLeft) {
    auto* back = engine::GameObject::Create("Back")->AddComponent<BackButton>();
    back->scene = "Lobby";
    ScenesManager::LoadScene("Here");
    Window* w = WindowsManager::ShowWindow("MessageDialog");
    ASSERT_TRUE(WaitShown(w));
    PressBack();  // closes the window
    EXPECT_EQ(ScenesManager::currentScene(), "Here");
    // Long enough for the key press to be over, but shorter than the fade, so the next press meets
    // a window that is still closing.
    Seconds(0.1f);
    PressBack();  // the window is still fading out
    EXPECT_EQ(ScenesManager::currentScene(), "Here");
    // Waits for the state itself instead of a fixed time, so the test does not depend on the exact
    // length of the fade.
    ASSERT_TRUE(RunUntil([] { return WindowsManager::isAllWindowsClosed(); }));
    PressBack();
    EXPECT_EQ(ScenesManager::currentScene(), "Lobby");
}

TEST(WindowSkinBackgroundTest, BlendsToTheNewSkinsWindowColour) {
    engine::Engine engine;
    engine::GameObject* o = engine::GameObject::Create("Backdrop");
    auto* image = o->AddComponent<engine::Image>();
    image->color = engine::Color(1, 0, 0, 1);
    auto* tint = o->AddComponent<WindowSkinBackground>();
    SkinInfo info;
    info.windowBackColor = engine::Color(0, 0, 1, 1);
    SkinProfile skin(info);
    // Read after the tint component is added, so the comparison uses the colour the blend really
    // starts from.
    const engine::Color start = image->color;
    tint->ChangeSkin(skin);
    RunFor(engine, 0.1f);
    // After 0.1 s the blue must lie strictly between start and target, which rules out both a jump
    // and a blend that never starts.
    EXPECT_GT(image->color.b, start.b);
    EXPECT_LT(image->color.b, 1.0f);
    RunFor(engine, 0.5f);
    // 0.6 s in all is past the end of the blend, so the colour must equal the target exactly and
    // skinFactor must rest at 1.
    EXPECT_FLOAT_EQ(image->color.b, 1.0f);
    EXPECT_FLOAT_EQ(image->color.r, 0.0f);
    EXPECT_FLOAT_EQ(tint->skinFactor, 1.0f);
}

}  // namespace
