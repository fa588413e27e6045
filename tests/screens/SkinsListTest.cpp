#include "screens/SkinsList.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Templates.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "runtime/HelpWindow.h"
#include "profile/SkinProfile.h"
#include "screens/ScreensTestSupport.h"
#include "screens/SkinWindow.h"
#include "screens/SkinsListItem.h"

namespace {

TEST(SkinsListIndex, ReleasesRoundHalvesToTheEvenItem) {
    struct Case {
        float x;
        int index;
    } cases[] = {{0.0f, 0}, {-362.0f, 0}, {-362.1f, 1}, {-1086.0f, 2}, {-724.0f * 2.5f, 2}, {150.0f, 0}, {-3200.0f, 4}};
    for (const Case& c : cases) EXPECT_EQ(SkinsList::IndexAt(c.x), c.index) << c.x;
}

class SkinsListTest : public ::testing::Test, public screenstest::ScreensFixture {
protected:
    // The whole campaign played (every skin offered) or a new player's, then the current skin.
    void Progress(bool everything, const std::string& current) {
        if (everything) Profile::CompleteAll();
        Profile::currentLevelsList.reset();  // not a campaign level: every unlocked skin is offered
        Profile::SetCurrentSkinId(current);
    }
    SkinsList* Make() {
        engine::GameObject* o = engine::Templates::Instantiate("Windows/SkinsList/SkinsList", manager->windowsLayer.get());
        return o ? o->GetComponent<SkinsList>() : nullptr;
    }
    static std::vector<int> Made(const SkinsList& list) {
        std::vector<int> out;
        for (size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i]) out.push_back(static_cast<int>(i));
        return out;
    }
    void Drag(SkinsList* list, float canvasUnits) {
        engine::PointerEventData e;
        list->OnBeginDrag(e);
        e.delta = {canvasUnits, 0.0f, 0.0f};  // one pixel a canvas unit on 1080 x 1920
        list->OnDrag(e);
        list->OnEndDrag(e);
    }
    float TargetX(SkinsList* l) { return l->contentTarget->localPosition().x; }
};

TEST_F(SkinsListTest, FiveSkinsThirdCurrentMakesOneItemAFrameOutwardsFromIt) {
    Progress(true, "3");  // skins 1, 2, 3, 4 and 6
    SkinsList* list = Make();
    ASSERT_NE(list, nullptr);
    Frames(1);  // the list starts
    ASSERT_EQ(list->skins.size(), 5u);
    EXPECT_EQ(list->skins[2]->info().id, "3");
    EXPECT_EQ(Made(*list), (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(TargetX(list), -2.0f * 724.0f);
    EXPECT_FLOAT_EQ(list->content->localPosition().x, -2.0f * 724.0f);  // at once, no glide
    std::vector<std::vector<int>> expected = {{1, 2}, {1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}};
    for (const auto& e : expected) {
        Frames(1);
        EXPECT_EQ(Made(*list), e);
        EXPECT_FALSE(list->creationCompleted());
        EXPECT_TRUE(list->GetWindowParts().empty());
    }
    Frames(1);
    EXPECT_TRUE(list->creationCompleted());
    EXPECT_EQ(list->GetWindowParts().size(), 5u);
    EXPECT_FLOAT_EQ(list->items[4]->gameObject()->localPosition().x, 4.0f * 724.0f);
    auto events = Events("skins");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["offered"].size(), 5u);
    EXPECT_EQ(events[0]["selected"], "3");
}

TEST_F(SkinsListTest, OneSkinHasNoMaskNoArrowsAndCompletesAfterAFrame) {
    Progress(false, "1");
    SkinsList* list = Make();
    Frames(1);
    EXPECT_FALSE(list->touchMask->activeSelf());
    EXPECT_FALSE(list->prevArrow->gameObject()->activeSelf());
    EXPECT_FALSE(list->nextArrow->gameObject()->activeSelf());
    EXPECT_FALSE(list->creationCompleted());
    Frames(1);
    EXPECT_TRUE(list->creationCompleted());
    Drag(list, -900.0f);
    EXPECT_FLOAT_EQ(TargetX(list), 0.0f);
    list->items[0]->Select();
    EXPECT_EQ(list->selectedSkin()->info().id, "1");
}

TEST_F(SkinsListTest, DragsStopPastTheEndsAndReleasesSnapToAnItem) {
    Progress(true, "1");
    SkinsList* list = Make();
    Frames(8);
    ASSERT_TRUE(list->creationCompleted());
    // Far past the last item: held 200 beyond it, then back onto it over 0.4 s.
    engine::PointerEventData e;
    list->OnBeginDrag(e);
    e.delta = {-5000.0f, 0.0f, 0.0f};
    list->OnDrag(e);
    EXPECT_FLOAT_EQ(TargetX(list), -(4.0f * 724.0f + 200.0f));
    list->OnEndDrag(e);
    EXPECT_EQ(list->selectedSkin()->info().id, "6");
    Seconds(0.2f);
    EXPECT_GT(TargetX(list), -(4.0f * 724.0f + 200.0f));
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(TargetX(list), -4.0f * 724.0f);
    Seconds(1.0f);
    EXPECT_NEAR(list->content->localPosition().x, -4.0f * 724.0f, 1.0f);  // the strip followed
    // Halfway between items 1 and 2 (index 0.5) goes to item 1; 1.5 goes to item 3.
    list->contentTarget->SetLocalPosition({-362.0f, 0, 0});
    list->OnEndDrag(e);
    EXPECT_EQ(list->selectedSkin()->info().id, "1");
    list->contentTarget->SetLocalPosition({-1086.0f, 0, 0});
    list->OnEndDrag(e);
    EXPECT_EQ(list->selectedSkin()->info().id, "3");
    auto picks = Events("skin");
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks.back()["selected"], "3");
}

TEST_F(SkinsListTest, ReselectingTheSameSkinMovesTheListButReSkinsNothing) {
    Progress(true, "1");
    SkinsList* list = Make();
    Frames(8);
    ASSERT_TRUE(list->creationCompleted());
    list->contentTarget->SetLocalPosition({-100.0f, 0, 0});
    list->items[0]->Select();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(TargetX(list), 0.0f);
    EXPECT_TRUE(Events("skin").empty());
    list->items[1]->Select();
    EXPECT_EQ(Events("skin").size(), 1u);
}

TEST_F(SkinsListTest, ACurrentSkinNotOfferedGivesWayToTheFirstOffered) {
    Progress(false, "3");  // a new player has only skin 1
    SkinsList* list = Make();
    Frames(1);
    ASSERT_TRUE(list->selectedSkin());
    EXPECT_EQ(list->selectedSkin()->info().id, "1");
    EXPECT_TRUE(list->selectedItem);
    EXPECT_FLOAT_EQ(TargetX(list), 0.0f);
}

TEST_F(SkinsListTest, AnUnsolvedCampaignLevelOffersOnlyItsOwnSkin) {
    Progress(false, "2");
    Profile::currentLevelsList = Profile::preset;
    Profile::currentLevel = Profile::preset->LoadLevelInfo("1");
    ASSERT_TRUE(Profile::currentLevel);
    ASSERT_EQ(SkinsList::OfferedSkins().size(), 1u);
    EXPECT_EQ(SkinsList::OfferedSkins()[0]->info().id, "2");
    Profile::currentLevel->SetState(LevelState::Completed);
    // Solved: every skin the campaign has opened (skin 1 always; the rest by progress).
    for (const auto& s : SkinsList::OfferedSkins())
        EXPECT_FALSE(Profile::preset->IsSkinLocked(s->info().id)) << s->info().id;
}

TEST_F(SkinsListTest, TheSkinWindowShowsTheHeaderPartsFirstAndClosesOnOk) {
    Progress(false, "1");
    Profile::currentLevelsList = Profile::preset;
    Profile::currentLevel = Profile::preset->LoadLevelInfo("1");
    auto* w = WindowsManager::ShowWindow<SkinWindow>("SkinWindow");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->header);
    EXPECT_EQ(w->header->gameObject()->name(), "PreviewHeader");
    EXPECT_FALSE(w->header->gameObject()->Find(SkinWindow::kHeaderTitle)->activeSelf()) << "no tasks title over a new skin";
    ASSERT_FALSE(w->parts.empty());
    EXPECT_EQ(w->parts.front().get(), w->header->windowParts.front().get());
    // The header's skins list found its pieces inside the copy.
    auto* list = w->header->gameObject()->GetComponentInChildren<SkinsList>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitShown(w));
    EXPECT_TRUE(list->creationCompleted());
    EXPECT_FALSE(list->touchMask->activeSelf());
    EXPECT_EQ(w->header->selectedSkinId, "1");
    w->OnOkButtonClick();
    EXPECT_FALSE(w->shown());
    EXPECT_TRUE(RunUntil([] { return WindowsManager::isAllWindowsClosed(); }));
}

// On screens taller than 9:16 the windows' canvas is matched by its width, so one canvas unit
// is no longer height / 1920 pixels: a finger dragging the strip must still carry it exactly
// as far as it moved, and the help cloud must know the screen's real half width.
struct ScreenCase {
    const char* name;
    int width, height;
    float halfWidth;  // half the screen's width in canvas units
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class SkinsListOnScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        screen = std::make_unique<engine::Screen>(GetParam().width, GetParam().height);
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        if (!Info::IsInited()) {
            ASSERT_TRUE(Info::Init());
        }
        Profile::Init();
        Profile::CompleteAll();
        Profile::currentLevelsList.reset();
        Profile::SetCurrentSkinId("1");
        // The game's own windows canvas, which fits itself to the screen's shape.
        ASSERT_NE(engine::Templates::Instantiate("Scenes/WindowsManager"), nullptr);
    }
    void TearDown() override {
        engine.DestroyAll(true);
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    void Frames(int n) { enginetest::StepFrames(engine, input, n); }
    // Where an object is on screen, in pixels.
    engine::Vector3 OnScreen(engine::GameObject* o) {
        return WindowsManager::instance()->windowsCanvas->CanvasWorldToScreen(o->position());
    }

    engine::Engine engine;
    engine::InputState input;
    engine::EventSystem events;
    std::unique_ptr<engine::Screen> screen;
};

TEST_P(SkinsListOnScreenTest, TheStripFollowsTheFingerPixelForPixel) {
    engine::GameObject* o = engine::Templates::Instantiate("Windows/SkinsList/SkinsList", WindowsManager::instance()->windowsLayer.get());
    ASSERT_NE(o, nullptr);
    auto* list = o->GetComponent<SkinsList>();
    Frames(8);
    ASSERT_TRUE(list->creationCompleted());
    ASSERT_GT(list->skins.size(), 2u);
    engine::GameObject* first = list->items[0]->gameObject();
    const engine::Vector3 before = OnScreen(first);
    // A finger on the strip, moved 300 pixels left in steps and held there.
    const engine::Vector3 at = OnScreen(o);
    events.PointerDown(0, at);
    for (int step = 1; step <= 6; ++step) {
        events.PointerMove(0, at - engine::Vector3{50.0f * static_cast<float>(step), 0.0f, 0.0f});
        Frames(1);
    }
    Frames(120);  // the strip eases after its target
    EXPECT_NEAR(OnScreen(first).x - before.x, -300.0f, 1.0f);
    EXPECT_NEAR(HelpWindow::HalfScreenWidth(), GetParam().halfWidth, 0.5f);
    events.PointerUp(0, at - engine::Vector3{300.0f, 0.0f, 0.0f});
}

INSTANTIATE_TEST_SUITE_P(Screens, SkinsListOnScreenTest,
                         ::testing::Values(ScreenCase{"Tall", 1080, 2340, 540.0f}, ScreenCase{"FullHd", 1080, 1920, 540.0f},
                                           ScreenCase{"Tablet", 1536, 2048, 720.0f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
