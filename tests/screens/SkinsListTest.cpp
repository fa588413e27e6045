#include "screens/SkinsList.h"

#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "engine/ui/PointerEventData.h"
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

}  // namespace
