/*
 * Drives buttons, a scroll view, a grid layout and input fields through the scene's event system,
 * as a finger or keyboard would. Buttons made by the fixture write press, release and click into
 * one log, so tests can compare whole sequences. The default screen has a scale of 1, which makes
 * distances in canvas units equal to pixels. Scrolling tests add a viewport with a long content
 * column and advance it by hand with fixed time steps, while layout tests call Layout before
 * reading results.
 */
#include <gtest/gtest.h>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    // The handlers keep the name pointer itself, not a copy of the text, so it must outlive the
    // button; the tests pass string literals.
    Button* MakeButton(const char* name, Vector3 pos, GameObject* parent = nullptr) {
        auto* rt = scene.Widget(name, pos, {200, 100}, parent);
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->OnClick += [this, name] { log.push_back(std::string(name) + ".click"); };
        b->OnPress += [this, name] { log.push_back(std::string(name) + ".press"); };
        b->OnRelease += [this, name] { log.push_back(std::string(name) + ".release"); };
        return b;
    }
    test::UiTestScene scene;
    std::vector<std::string> log;
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenReleasedOverItself) {
    Button* ok = MakeButton("ok", {0, 0});
    MakeButton("other", {0, 300});
    scene.events.PointerDown(0, scene.ScreenPoint({0, 0}));
    EXPECT_TRUE(ok->isPressed());
    scene.events.PointerUp(0, scene.ScreenPoint({5, 5}));
    scene.events.PointerDown(0, scene.ScreenPoint({0, 0}));
    // The press belongs to the first button, so the second logs nothing, not even a release.
    scene.events.PointerUp(0, scene.ScreenPoint({0, 300}));  // slid off onto another button
    EXPECT_EQ(log, (std::vector<std::string>{"ok.press", "ok.release", "ok.click", "ok.press", "ok.release"}));
}

TEST_F(WidgetTest, ButtonPressTintsTheGraphicUntilRelease) {
    Button* b = MakeButton("b", {0, 0});
    auto* img = b->gameObject()->GetComponent<Image>();
    img->color = Color(1, 0.5f, 0, 1);
    scene.events.PointerDown(3, scene.ScreenPoint({0, 0}));
    // The tint is written into the image's own colour, so the release has to bring back the exact
    // colour set before the press.
    EXPECT_LT(img->color.r, 1.0f);
    scene.events.PointerUp(3, scene.ScreenPoint({0, 0}));
    EXPECT_EQ(img->color, Color(1, 0.5f, 0, 1));
}

TEST_F(WidgetTest, DisabledButtonsAndGroupsTakeNoClicks) {
    Button* b = MakeButton("b", {0, 0});
    b->interactable = false;
    scene.events.PointerDown(0, scene.ScreenPoint({0, 0}));
    scene.events.PointerUp(0, scene.ScreenPoint({0, 0}));
    // With the button itself enabled again, only the group on the canvas root, two levels of
    // settings apart from the button, can stop the second press.
    b->interactable = true;
    scene.root->AddComponent<AlphaGroup>()->interactable = false;
    scene.events.PointerDown(0, scene.ScreenPoint({0, 0}));
    scene.events.PointerUp(0, scene.ScreenPoint({0, 0}));
    EXPECT_TRUE(log.empty());
}

class ScrollTest : public WidgetTest {
protected:
    // The content hangs from the viewport's top edge by its own top edge, so its anchored y is the
    // distance scrolled: 0 at the top and 1200 - 400 = 800 at the bottom.
    void SetUp() override {
        // A 600 x 400 viewport over a 600 x 1200 column of buttons, top edges aligned.
        auto* vp = scene.Widget("Scroll", {0, 0}, {600, 400});
        vp->gameObject()->AddComponent<RectMask>();
        scroll = vp->gameObject()->AddComponent<ScrollView>();
        content = scene.Widget("Content", {}, {600, 1200}, vp->gameObject(), false);
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        item = MakeButton("item", {0, -50}, content->gameObject());
        auto* itemRect = item->gameObject()->GetComponent<RectTransform>();
        // MakeButton places widgets relative to the parent's centre. Anchored to the content's top
        // instead, the item's centre is 50 below it, at canvas y 150, and it spans y 100 to 200.
        itemRect->SetAnchorMin({0.5f, 1});
        itemRect->SetAnchorMax({0.5f, 1});
        itemRect->SetAnchoredPosition({0, -50});
        scene.canvas->Layout();
    }
    // Steps the scroll view directly instead of running engine frames, so the simulated time is
    // exactly n * dt.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) scroll->Step(dt);
    }
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* item = nullptr;
};

TEST_F(ScrollTest, DragMovesContentAndCancelsTheButtonUnderTheFinger) {
    scene.events.PointerDown(0, scene.ScreenPoint({0, 150}));
    EXPECT_EQ(log, std::vector<std::string>{"item.press"});
    for (int i = 1; i <= 10; ++i) {
        scene.events.PointerMove(0, scene.ScreenPoint({0, 150.0f + 20.0f * i}));
        // One step per move makes the speed 20 units in 1/60 s, about 1200 units per second, far
        // above the 100 asked for below.
        Frames(1);
    }
    EXPECT_NEAR(content->anchoredPosition().y, 200, 0.5f);
    EXPECT_GT(scroll->velocity().y, 100.0f);
    // The item moved 200 up with the content and its centre is now at y 350, right under the
    // finger. The drag, not the release position, is what rules out the click.
    scene.events.PointerUp(0, scene.ScreenPoint({0, 350}));
    EXPECT_EQ(log, (std::vector<std::string>{"item.press", "item.release"}));  // no click

    // Inertia carries it on, slower and slower, and it stays inside the scroll range.
    float before = content->anchoredPosition().y;
    Frames(30);
    float after = content->anchoredPosition().y;
    EXPECT_GT(after, before);
    // Ten more seconds. The velocity has to reach exactly 0, so the slowdown must end in a stop
    // and not just shrink for ever.
    Frames(600);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(content->anchoredPosition().y, 800.0f + 0.5f);
}

TEST_F(ScrollTest, PulledPastTheEdgeItSpringsBack) {
    // The middle of the viewport lies below the item, so this press starts a drag without
    // involving the button.
    scene.events.PointerDown(0, scene.ScreenPoint({0, 0}));
    scene.events.PointerMove(0, scene.ScreenPoint({0, -20}));
    scene.events.PointerMove(0, scene.ScreenPoint({0, -300}));
    // Dragging down from the top moves the content out of its range, which gives a negative
    // anchored y.
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -300.0f);  // rubber band: less than the finger moved
    scene.events.PointerUp(0, scene.ScreenPoint({0, -300}));
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, NormalizedPositionSpansTheScrollRange) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4);  // at the top
    // The normalized y runs against the anchored y, which is (1 - n) * 800 here: 0 gives 800 and
    // 0.5 gives 400.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 0.01f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 0.01f);
}

TEST_F(WidgetTest, GridLayoutFillsRowsFromTheTopLeftAndFitsItsHeight) {
    auto* list = scene.Widget("List", {0, 0}, {700, 10}, nullptr, false);
    // Keeps the top edge in place while the fitted height replaces the initial 10, so the list
    // grows downwards.
    list->SetPivot({0.5f, 1});
    auto* grid = list->gameObject()->AddComponent<GridLayout>();
    grid->cellSize = {200, 100};
    grid->spacing = {50, 20};
    grid->paddingLeft = 25;
    grid->paddingTop = 10;
    grid->fitHeight = true;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 7; ++i) items.push_back(scene.Widget("Item", {}, {1, 1}, list->gameObject()));
    // Leaves six active items, which fill three rows of two; a seventh would start a fourth row.
    items[6]->gameObject()->SetActive(false);  // inactive children take no cell
    scene.canvas->Layout();
    // Three columns would need 3 * 200 + 2 * 50 = 700, more than the 675 left after the padding.
    EXPECT_EQ(grid->Columns(), 2);  // 700 - 25 = 675 fits two 200 cells with 50 between... and not three
    EXPECT_NEAR(list->rect().height, 10 + 3 * 100 + 2 * 20, 0.01f);
    // Item 3 is row 1, column 1: centre at (25 + 250 + 100, -(10 + 120 + 50)) from the top-left.
    Vector3 c = list->gameObject()->InverseTransformPoint(items[3]->gameObject()->position());
    // The point is relative to the list's pivot, the middle of its top edge, so the left edge is
    // at x = -350.
    EXPECT_NEAR(c.x, -350 + 375, 0.01f);
    EXPECT_NEAR(c.y, -180, 0.01f);
}

TEST_F(WidgetTest, InputFieldFiltersTypedTextAndEndsOnEnter) {
    auto* rt = scene.Widget("Field", {0, 0}, {400, 80});
    auto* label = scene.Widget("Label", {0, 0}, {400, 80}, rt->gameObject(), false);
    auto* text = label->gameObject()->AddComponent<Text>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    field->textComponent = text;
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->OnEndEdit += [&](const std::string& s) { ended.push_back(s); };

    scene.events.TextInput("12");  // not focused yet: ignored
    EXPECT_EQ(field->text(), "");
    scene.events.PointerDown(0, scene.ScreenPoint({0, 0}));
    scene.events.PointerUp(0, scene.ScreenPoint({0, 0}));
    ASSERT_TRUE(field->isFocused());
    // The letter and the point are dropped and do not count towards the limit; the minus sign
    // does. That leaves -, 1, 2 and 3, the limit of four is reached, and 4, 5 and 6 are refused.
    scene.events.TextInput("-1a2.3456");
    EXPECT_EQ(field->text(), "-123");
    scene.events.KeyDown(InputField::Key::Backspace);
    EXPECT_EQ(field->text(), "-12");
    scene.events.KeyDown(InputField::Key::Enter);
    EXPECT_FALSE(field->isFocused());
    // The handler ran once, with the text as it stood after the backspace.
    EXPECT_EQ(ended, std::vector<std::string>{"-12"});
    EXPECT_EQ(text->text, "-12");
}

TEST_F(WidgetTest, InputFieldKeepsWholeCodePointsAndDropsBrokenBytes) {
    auto* field = scene.Widget("Field", {0, 0}, {400, 80})->gameObject()->AddComponent<InputField>();
    field->characterLimit = 3;
    field->Focus();
    // The limit counts code points, not bytes: the three letters kept take six bytes in UTF-8. The
    // broken bytes between them use up none of the limit, and the remaining letters no longer fit.
    scene.events.TextInput("П\xff" "ри\xe0\x80" "вет");
    EXPECT_EQ(field->text(), "При");
    // Removes both bytes of the last letter; taking one would leave invalid UTF-8 behind.
    scene.events.KeyDown(InputField::Key::Backspace);
    EXPECT_EQ(field->text(), "Пр");
}

}  // namespace
}  // namespace engine
