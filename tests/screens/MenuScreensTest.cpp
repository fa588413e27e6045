// The lobby and the list screens, built from their scene templates over the shipped catalogues
// and a fresh profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Templates.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "level/SkinInfo.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "screens/EpisodeLevels.h"
#include "screens/EpisodesList.h"
#include "screens/LevelsList.h"
#include "screens/Lobby.h"
#include "screens/MenuPicture.h"
#include "screens/MenuSkin.h"
#include "screens/ScreensTestSupport.h"
#include "screens/SkipWindow.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageDialog.h"
#include "ui/ScenesManager.h"

namespace {

// Opens one menu screen at a time and checks the objects it builds. The list tests first fill or
// complete a list in the static Profile, make it the current list and store its page, and only
// then call Open, because the screen takes its page, skin and items from that state. Input goes in
// by calling click handlers directly or through PressBack, and results are read from the screen's
// own fields, from Profile and from the static window and scene managers. Changes that take time
// need Frames, Seconds or RunUntil before the check.
class MenuScreensTest : public ::testing::Test, public screenstest::ScreensFixture {
protected:
    // The index is static and outlives the test. A failed ASSERT in the unlock test returns before
    // the screen has put it back to -1, and the next episodes screen would then open with an
    // unlock pending.
    ~MenuScreensTest() override { EpisodesList::showUnlockEpisodeIndex = -1; }

    // Gives null both when no root was made and when the root itself has no T, so callers assert
    // before using the result. The two frames let the new screen set itself up before it is
    // checked. ScenesManager is not called here, so opening a screen this way does not by itself
    // set the current scene name.
    template <typename T>
    T* Open(const char* scene) {
        engine::GameObject* root = engine::Templates::Instantiate(std::string("Scenes/") + scene);
        Frames(2);
        return root ? root->GetComponent<T>() : nullptr;
    }
    // Completes the campaign's first `count` levels.
    static void Complete(int count) {
        // The index is not checked, so count must not exceed the campaign's length. Levels are
        // completed from the front without gaps: 4 leaves index 4 as the first unfinished one, 16
        // finishes the whole first episode.
        for (int i = 0; i < count; ++i) Profile::preset->levels()[static_cast<size_t>(i)]->Complete();
    }
    // An item whose reference has become empty is listed as "(gone)", so a comparison fails with a
    // readable list instead of crashing on a null pointer.
    static std::vector<std::string> Names(const std::vector<engine::Ref<LevelItem>>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i ? i->gameObject()->name() : "(gone)");
        return out;
    }
};

TEST_F(MenuScreensTest, FortyLevelsGiveThreeCardsAndTheThirdEpisodeHoldsLevelsThirtyThreeToForty) {
    auto list = Profile::custom;
    for (int i = 0; i < 40; ++i) list->AddLevel();
    Profile::currentLevelsList = list;
    auto* episodes = Open<EpisodesList>("EpisodesList");
    ASSERT_NE(episodes, nullptr);
    // 40 levels at 16 to an episode are two full episodes and a third with 8, and each gets a card
    // and a page point.
    EXPECT_EQ(episodes->episodesCount, 3);
    EXPECT_EQ(episodes->episodes.size(), 3u);
    EXPECT_EQ(episodes->points.size(), 3u);
    EXPECT_EQ(episodes->episodes[2]->gameObject()->name(), "Episode3");

    // Page index 2 skips 2 * 16 = 32 levels, so the page begins at id 33. It ends at 40 with 8
    // items: the unused half of the page gets no filler items.
    list->SetPageIndex(2);
    auto* levels = Open<EpisodeLevels>("EpisodeLevels");
    ASSERT_NE(levels, nullptr);
    std::vector<std::string> expected;
    for (int id = 33; id <= 40; ++id) expected.push_back("Level" + std::to_string(id));
    EXPECT_EQ(Names(levels->levels), expected);
}

TEST_F(MenuScreensTest, AStoredPageOutsideTheListOpensOnTheNearestPage) {
    Profile::currentLevelsList = Profile::preset;
    // The campaign has five pages, indexes 0 to 4, so 99 must come out as 4 and -5 as 0. All three
    // screens have to agree on the page.
    for (int stored : {99, -5}) {
        Profile::preset->SetPageIndex(stored);
        auto* episodes = Open<EpisodesList>("EpisodesList");
        ASSERT_NE(episodes, nullptr);
        EXPECT_EQ(episodes->pageIndex(), stored > 0 ? 4 : 0) << stored;
        auto* levels = Open<EpisodeLevels>("EpisodeLevels");
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(levels->pageIndex, stored > 0 ? 4 : 0);
        EXPECT_EQ(levels->levels.size(), 16u);
        auto* pages = Open<LevelsList>("LevelsList");
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->pageIndex(), stored > 0 ? 4 : 0);
        // This pass's screens are cleared away, with a frame run afterwards, before the other
        // stored index is tried.
        engine::GameObject::Destroy(episodes->gameObject());
        engine::GameObject::Destroy(levels->gameObject());
        engine::GameObject::Destroy(pages->gameObject());
        Frames(1);
    }
}

TEST_F(MenuScreensTest, LockAlphaFollowsTheSkipsCountLive) {
    // The first unfinished level at index 4; level "8" sits at index 7.
    Complete(4);
    struct Case {
        int skips;
        float alpha;
    } cases[] = {{2, 0.2f}, {3, 0.8f}, {4, 0.8f}, {0, 0.2f}};
    // Reaching index 7 from the first unfinished index 4 takes 7 - 4 = 3 skips. With 2 or 0 the
    // lock stays faint at 0.2; with 3 or more it shows at 0.8.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LevelItem::LockAlpha(4, c.skips, 7), c.alpha) << c.skips;

    // One skip too few for the eighth level, so the screen opens with the faint lock and the later
    // change to 3 crosses the limit.
    Profile::SetSkipsCount(2);
    Profile::currentLevelsList = Profile::preset;
    Profile::preset->SetPageIndex(0);
    auto* screen = Open<EpisodeLevels>("EpisodeLevels");
    ASSERT_NE(screen, nullptr);
    LevelItem* eighth = screen->levels[7].get();
    ASSERT_TRUE(eighth && eighth->isLocked);
    EXPECT_FLOAT_EQ(eighth->lockIcon->color.a, 0.2f);
    // The first unfinished level is playable without any skip, so it has no lock.
    EXPECT_FALSE(screen->levels[4]->isLocked);
    // No frame runs between this call and the check, so the item has to react to the change itself
    // and not wait for an update.
    Profile::SetSkipsCount(3);
    EXPECT_FLOAT_EQ(eighth->lockIcon->color.a, 0.8f);
}

TEST_F(MenuScreensTest, EditorListOfSixteenLevelsHasASecondPageWithOnlyTheAddItem) {
    for (int i = 0; i < 16; ++i) Profile::editor->AddLevel();
    Profile::currentLevelsList = Profile::editor;
    auto* screen = Open<LevelsList>("LevelsList");
    ASSERT_NE(screen, nullptr);
    // The add item takes a place like a level does: 16 + 1 = 17 items need two pages. With 15
    // levels it would still fit on the first.
    ASSERT_EQ(screen->pagesCount, 2);
    EXPECT_EQ(screen->pages[0]->levels.size(), 16u);
    EXPECT_EQ(Names(screen->pages[1]->levels), std::vector<std::string>{"AddLevel"});
    // A null level is what marks the add item, so code that walks a page's items has to test for
    // it.
    EXPECT_EQ(screen->pages[1]->levels[0]->level, nullptr);
    // Without an editor scene the add item adds nothing.
    screen->pages[1]->levels[0]->OnButtonClick();
    EXPECT_EQ(Profile::editor->levels().size(), 16u);
}

TEST_F(MenuScreensTest, AnEmptyListNamesItselfAndShowsNoEpisodeOfTheCampaign) {
    // The expected headings below are English literals, so the language is fixed before any screen
    // writes its text.
    Localizing::Init("en");
    struct Case {
        std::shared_ptr<LevelsListProfile> list;
        const char* heading;
        const char* below;
        std::vector<std::string> items;
    } cases[] = {
        {Profile::tuning, "Tuning", "No levels here yet.", {}},
        {Profile::custom, "Custom", "No levels here yet.", {}},
        {Profile::editor, "Editor", "", {"AddLevel"}},
    };
    for (const Case& c : cases) {
        Profile::currentLevelsList = c.list;
        auto* screen = Open<LevelsList>("LevelsList");
        ASSERT_NE(screen, nullptr);
        // An empty list still gets one page, so the screen always has a page to stand on. In the
        // editor list that page holds the add item, which is why no "empty" line is expected
        // there.
        ASSERT_EQ(screen->pages.size(), 1u);
        EXPECT_EQ(screen->episodeNumber->text, c.heading);
        EXPECT_EQ(screen->title->text, c.below);
        EXPECT_EQ(Names(screen->pages[0]->levels), c.items) << c.heading;
        engine::GameObject::Destroy(screen->gameObject());
        Frames(1);
    }
    // Once the tuning list holds a level, its page follows the campaign's first episode again.
    Profile::tuning->AddLevel(std::make_shared<LevelInfo>("1"));
    Profile::currentLevelsList = Profile::tuning;
    auto* screen = Open<LevelsList>("LevelsList");
    ASSERT_NE(screen, nullptr);
    // The heading is no longer the list's name but the numbered episode text, with page index 0
    // shown as 1.
    EXPECT_EQ(screen->episodeNumber->text, Strings::Format("LevelsList_Episode", 1));
    EXPECT_EQ(screen->title->text, Strings::Text(Info::preset().episodes[0].title));
}

TEST_F(MenuScreensTest, PagesPastTheCatalogueSkinsUseTheFirstSkin) {
    struct Case {
        int page;
        const char* skin;
    } cases[] = {{0, "1"}, {5, "6"}, {6, "1"}, {40, "1"}};
    // The catalogue pages run out after index 5, and every later page falls back to "1" rather
    // than going round again: going round would give page 40 the skin at 40 % 6 = 4, which is "5".
    for (const Case& c : cases) EXPECT_EQ(LevelsList::PageSkinId(Profile::preset.get(), c.page), c.skin) << c.page;
    // A tuning list longer than six pages: its last page still makes a known skin current.
    for (int i = 0; i < 7 * 16; ++i) Profile::tuning->AddLevel(std::make_shared<LevelInfo>(std::to_string(1000 + i)));
    Profile::currentLevelsList = Profile::tuning;
    Profile::tuning->SetPageIndex(6);
    auto* screen = Open<LevelsList>("LevelsList");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->pageIndex(), 6);
    // Opening the screen also sets the current skin. An id made from the page number, "7", would
    // leave currentSkin() with nothing to find.
    EXPECT_EQ(Profile::currentSkinId(), "1");
    EXPECT_NE(Profile::currentSkin(), nullptr);
}

// Headings stand out from the skin behind them, the light skin's too: each screen writes them in
// the menu text colour of the page's skin, which keeps a contrast ratio of 4.5 or more against
// that skin's backdrop colour.
TEST_F(MenuScreensTest, HeadingsTakeTheirSkinsTextColourAndStayReadable) {
    // Relative luminance as WCAG defines it: each sRGB channel, from 0 to 1, is made linear first
    // and then weighted by how bright the eye sees it. Black gives 0 and white gives 1.
    auto luminance = [](const engine::Color& c) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1. Equal colours give 1, black and white 1.05 / 0.05 = 21. The added 0.05 also
    // keeps black from dividing by zero.
    auto contrast = [&](const engine::Color& a, const engine::Color& b) {
        const float la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    };
    // An ASSERT inside this lambda leaves only the lambda, not the test: a missing heading is
    // reported and the other screens are still checked. For the same reason the lambda must return
    // void.
    auto expectReadable = [&](engine::Text* heading, const std::string& skinId, const char* screen) {
        ASSERT_NE(heading, nullptr) << screen;
        const SkinInfo* skin = MenuSkin::Get(skinId);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(heading->color, skin->menuTextColor) << screen << ", skin " << skinId;
        EXPECT_GE(contrast(heading->color, skin->backgroundColor), 4.5f) << screen << ", skin " << skinId;
    };
    Profile::currentLevelsList = Profile::preset;
    for (int page = 0; page < 5; ++page) {  // the campaign's five skins, the light one fifth
        Profile::preset->SetPageIndex(page);
        const std::string skin = Info::preset().episodes[static_cast<size_t>(page)].skinId;
        auto* episodes = Open<EpisodesList>("EpisodesList");
        ASSERT_NE(episodes, nullptr);
        expectReadable(episodes->episodeNumber.get(), skin, "EpisodesList");
        expectReadable(episodes->title.get(), skin, "EpisodesList");
        auto* levels = Open<EpisodeLevels>("EpisodeLevels");
        ASSERT_NE(levels, nullptr);
        expectReadable(levels->episodeNumber.get(), skin, "EpisodeLevels");
        auto* pages = Open<LevelsList>("LevelsList");
        ASSERT_NE(pages, nullptr);
        // This screen picks its skin by page through PageSkinId, while the two above take it from
        // the campaign episode, so the expected skin is asked for separately.
        expectReadable(pages->title.get(), LevelsList::PageSkinId(Profile::preset.get(), page), "LevelsList");
        // The three pointers have different types, and a braced list needs a single one, hence the
        // casts to the common base.
        for (engine::Component* c : {static_cast<engine::Component*>(episodes), static_cast<engine::Component*>(levels),
                                     static_cast<engine::Component*>(pages)})
            engine::GameObject::Destroy(c->gameObject());
        Frames(1);
    }
}

// The blend of two skins' colours behind the backdrops shows only while a backdrop fades; a
// backdrop shown whole hides it, and it is not drawn then.
TEST_F(MenuScreensTest, TheBackdropBlendIsDrawnOnlyWhileABackdropFades) {
    Profile::currentLevelsList = Profile::preset;
    Profile::preset->SetPageIndex(1);
    auto* episodes = Open<EpisodesList>("EpisodesList");
    ASSERT_NE(episodes, nullptr);
    engine::GameObject* fade = episodes->backgroundFade->gameObject();
    EXPECT_FALSE(fade->activeSelf()) << "on a page its backdrop covers the screen";
    // A backdrop is whole up to a quarter page from its own page and gone at half a page. At 1.2
    // the second page's backdrop is still whole, so the blend is hidden. At 1.4 it has faded to
    // (0.5 - 0.4) / 0.25 = 0.4, and at 1.5 both neighbours are at 0. At 1.8 the next backdrop is
    // whole.
    struct Case {
        float page;  // pager position in pages
        bool shown;
    } cases[] = {{1.0f, false}, {1.2f, false}, {1.4f, true}, {1.5f, true}, {1.6f, true}, {1.8f, false}, {2.0f, false}};
    for (const Case& c : cases) {
        // Five pages span four steps, so page 1.4 is the normalized position 1.4 / 4 = 0.35. The
        // scroll is stopped before the frame so that the position under test holds while the
        // backdrops are updated.
        episodes->pager.scrollRect->SetNormalizedPosition({c.page / 4.0f, 0.0f, 0.0f});
        episodes->pager.StopScroll();
        Frames(1);
        EXPECT_EQ(fade->activeSelf(), c.shown) << "at page " << c.page;
        // Back to page 1, so that no case depends on where the one before it ended.
        episodes->pager.Place(1);
        Frames(1);
    }
}

TEST_F(MenuScreensTest, ALevelWithoutContentShowsTheMissingLevelMessageInsteadOfThePreview) {
    // The level is made from an id alone, and nothing has been stored as its content.
    Profile::tuning->AddLevel(std::make_shared<LevelInfo>("77"));
    Profile::currentLevelsList = Profile::tuning;
    auto* screen = Open<LevelsList>("LevelsList");
    ASSERT_NE(screen, nullptr);
    LevelItem* item = screen->pages[0]->levels[0].get();
    ASSERT_EQ(item->gameObject()->name(), "Level77");
    item->OnButtonClick();
    Frames(1);
    EXPECT_TRUE(WindowsManager::IsWindowOpened("MessageDialog"));
    EXPECT_FALSE(WindowsManager::IsWindowOpened("TasksWindow"));
    // And a missing picture leaves its image empty.
    engine::GameObject* o = engine::GameObject::Create("Picture");
    auto* image = o->AddComponent<engine::Image>();
    // The result and the enabled flag go together: a failed load switches the image off, and a
    // later successful one on the same image switches it on again.
    EXPECT_FALSE(MenuPicture::Show(image, "EpisodesList/preset_episode99"));
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(MenuPicture::Show(image, "EpisodesList/preset_episode1"));
    EXPECT_TRUE(image->enabled());
}

TEST_F(MenuScreensTest, TheUnlockBlocksInputAndTheBackKeyForFiveSeconds) {
    Complete(16);
    Profile::currentLevelsList = Profile::preset;
    Profile::preset->SetPageIndex(0);
    // Has to be set before the screen opens, since the screen starts the unlock from it. The first
    // episode's 16 levels are complete, so the second episode is the one to unlock.
    EpisodesList::showUnlockEpisodeIndex = 1;
    ScenesManager::LoadScene("EpisodesList", false);  // no manager here: only the name is kept
    auto* screen = Open<EpisodesList>("EpisodesList");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->touchMask->activeSelf());
    // The levels already allow this episode, but its card is kept locked until the unlock is
    // played.
    EXPECT_TRUE(screen->episodes[1]->locked);
    // Just short of the 2 s at which the card unlocks. A back key that got through would change
    // the scene name to "Lobby", as it does at the end of the test.
    Seconds(1.9f);
    PressBack();
    EXPECT_EQ(ScenesManager::currentScene(), "EpisodesList");
    EXPECT_EQ(EpisodesList::showUnlockEpisodeIndex, 1);
    Seconds(0.2f);  // 2 s in: the card unlocks and the page is saved
    EXPECT_EQ(EpisodesList::showUnlockEpisodeIndex, -1);
    EXPECT_EQ(Profile::preset->pageIndex(), 1);
    EXPECT_EQ(screen->pageIndex(), 1);
    // 1.9 + 0.2 + 2.7 = 4.8 s, still inside the five seconds, though the card has been unlocked
    // for a while. The next 0.3 s bring it to 5.1 s and the mask goes.
    Seconds(2.7f);
    EXPECT_TRUE(screen->touchMask->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(screen->touchMask->activeSelf());
    EXPECT_FALSE(screen->episodes[1]->locked);
    PressBack();
    EXPECT_EQ(ScenesManager::currentScene(), "Lobby");
}

TEST_F(MenuScreensTest, BackInTheLobbyAsksToQuitOnlyWithNoWindowOpen) {
    auto* lobby = Open<Lobby>("Lobby");
    ASSERT_NE(lobby, nullptr);
    // A fresh profile has not finished the first episode, so the locked twin of the button is
    // shown in its place.
    EXPECT_FALSE(lobby->strongButton->activeSelf());
    EXPECT_TRUE(lobby->strongLockedButton->activeSelf());
    EXPECT_TRUE(lobby->aboutButton->activeSelf());
    EXPECT_FALSE(lobby->quorvexButton->activeSelf());  // no catalogue of our games in this world
    Window* manual = WindowsManager::ShowWindow("ManualWindow");
    ASSERT_NE(manual, nullptr);
    Frames(2);
    PressBack();  // still showing: nothing at all
    Frames(1);
    EXPECT_FALSE(WindowsManager::IsWindowOpened("ConfirmDialog"));
    ASSERT_TRUE(WaitShown(manual));
    PressBack();  // closes the manual, and only that
    Frames(1);
    EXPECT_FALSE(WindowsManager::IsWindowOpened("ConfirmDialog"));
    // The closing window has to be gone completely, or the next back key would not reach the
    // lobby.
    ASSERT_TRUE(RunUntil([] { return WindowsManager::isAllWindowsClosed(); }));
    PressBack();
    Frames(1);
    // The manager hands out the base Window, and the cast trusts the name to match the type. A
    // null result stays null through the cast, so the assert below still catches a dialog that did
    // not open.
    auto* dialog = static_cast<ConfirmDialog*>(WindowsManager::GetOpenedWindow("ConfirmDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message->text, Strings::Text("QuitGame_Message"));
    // The yes button ends the game, so the dialog is not set to close itself as well.
    EXPECT_FALSE(dialog->closeOnYes);
    ASSERT_TRUE(WaitShown(dialog));
    dialog->OnYesButtonClick();
    // Quitting only leaves a request with an exit code, so the test keeps running and can read it.
    // The assert guards the dereference on the next line.
    ASSERT_TRUE(engine.quitRequest().has_value());
    EXPECT_EQ(*engine.quitRequest(), 0);
}

TEST_F(MenuScreensTest, StrongAndRunnerOpenWithTheSecondCampaignEpisode) {
    // All 16 levels of the first episode, which opens the second.
    Complete(16);
    auto* lobby = Open<Lobby>("Lobby");
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->strongButton->activeSelf());
    EXPECT_FALSE(lobby->strongLockedButton->activeSelf());
    EXPECT_TRUE(lobby->runnerButton->activeSelf());
    EXPECT_FALSE(lobby->runnerLockedButton->activeSelf());
    lobby->OnStrongButtonClick();
    // The click must both switch the current list and change the scene; the episodes screen shows
    // whichever list is current.
    EXPECT_EQ(Profile::currentLevelsList, Profile::strong);
    EXPECT_EQ(ScenesManager::currentScene(), "EpisodesList");
}

}  // namespace

namespace {

TEST_F(MenuScreensTest, EditorItemsOfferPublishingAndEveryShareableListShowsTheStatus) {
    for (int i = 0; i < 3; ++i) Profile::editor->AddLevel();
    // Set before the screen opens, to check that an item picks up a status it finds. The first
    // level's later change checks the update of an item already on show.
    Profile::editor->levels()[1]->SetSharedStatus(SharedLevelStatus::Approved);
    Profile::currentLevelsList = Profile::editor;
    auto* screen = Open<LevelsList>("LevelsList");
    ASSERT_NE(screen, nullptr);
    const auto& items = screen->pages[0]->levels;
    ASSERT_EQ(items.size(), 4u);  // three levels and the add item
    // Both pointers are kept for the whole test, so the later checks show that the same buttons
    // changed and were not built anew.
    LevelSharingButtons* plain = items[0]->sharing.get();
    LevelSharingButtons* approved = items[1]->sharing.get();
    ASSERT_TRUE(plain && approved);
    EXPECT_TRUE(plain->gameObject()->activeSelf());
    // Publish and withdraw exclude each other: a level not shared offers publishing and has no
    // status text, and one with a status offers withdrawing.
    EXPECT_TRUE(plain->publishButton->activeSelf());
    EXPECT_FALSE(plain->withdrawButton->activeSelf());
    EXPECT_FALSE(plain->status->gameObject()->activeSelf());
    EXPECT_TRUE(approved->withdrawButton->activeSelf());
    EXPECT_EQ(approved->status->text, Strings::Text("LevelItem_StatusApproved"));
    EXPECT_FALSE(items[3]->sharing->gameObject()->activeSelf());  // the add item
    // A status the service reports later shows at once.
    Profile::editor->levels()[0]->SetSharedStatus(SharedLevelStatus::Rejected);
    EXPECT_TRUE(plain->withdrawButton->activeSelf());
    EXPECT_EQ(plain->status->text, Strings::Text("LevelItem_StatusRejected"));
    // The empty key for NotShared stands for "no status to show", which matches the hidden status
    // text of the first item.
    struct Case {
        SharedLevelStatus status;
        std::string key;
    } cases[] = {{SharedLevelStatus::NotShared, ""},
                 {SharedLevelStatus::Shared, "LevelItem_StatusShared"},
                 {SharedLevelStatus::Approved, "LevelItem_StatusApproved"},
                 {SharedLevelStatus::Rejected, "LevelItem_StatusRejected"}};
    for (const Case& c : cases) EXPECT_EQ(LevelSharingButtons::StatusKey(c.status), c.key);
}

TEST_F(MenuScreensTest, CampaignItemsHaveNoSharingPart) {
    Profile::currentLevelsList = Profile::preset;
    auto* screen = Open<EpisodeLevels>("EpisodeLevels");
    ASSERT_NE(screen, nullptr);
    // The part exists in campaign items too and is only inactive, so the pointer can be followed
    // here.
    EXPECT_FALSE(screen->levels[0]->sharing->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(MenuScreensTest, PublishingWithoutTheServiceEndsInTheErrorMessageAndLeavesTheLevelAsItWas) {
    Profile::editor->AddLevel();
    Profile::currentLevelsList = Profile::editor;
    auto* screen = Open<LevelsList>("LevelsList");
    ASSERT_NE(screen, nullptr);
    LevelSharingButtons* sharing = screen->pages[0]->levels[0]->sharing.get();
    sharing->OnPublishButtonClick();
    // The failure comes some frames after the click, so the test waits for it. By the time the
    // error shows, the waiting window must be gone, or it would still stand over the screen.
    ASSERT_TRUE(RunUntil([] { return WindowsManager::IsWindowOpened("ErrorDialog"); }));
    EXPECT_FALSE(WindowsManager::IsWindowOpened("WaitingWindow"));
    auto* dialog = static_cast<MessageDialog*>(WindowsManager::GetOpenedWindow("ErrorDialog"));
    ASSERT_TRUE(WaitShown(dialog));
    EXPECT_EQ(dialog->message->text, Strings::Text("LevelsList_PublishErrorMessage"));
    // A failed attempt must leave the status at NotShared, so that publishing is offered again.
    EXPECT_EQ(Profile::editor->levels()[0]->sharedStatus(), SharedLevelStatus::NotShared);
}

}  // namespace

namespace {

TEST_F(MenuScreensTest, LockedCardsAndLevelsOfferToSkipToThem) {
    Profile::currentLevelsList = Profile::preset;
    Profile::preset->SetPageIndex(0);
    auto* episodes = Open<EpisodesList>("EpisodesList");
    ASSERT_NE(episodes, nullptr);
    EpisodeItem* second = episodes->episodes[1].get();
    ASSERT_TRUE(second->locked);
    // The scene name is noted before the click and not written as a literal, because opening the
    // screen directly has set no name.
    const std::string scene = ScenesManager::currentScene();
    second->OnButtonClick();
    auto* skip = static_cast<SkipWindow*>(WindowsManager::GetOpenedWindow(SkipWindow::kType));
    ASSERT_NE(skip, nullptr);
    // The addresses are compared: the window has to point at the profile's own episode entry, not
    // at a copy.
    EXPECT_EQ(skip->skipToEpisode, &Profile::preset->info().episodes[1]);
    EXPECT_EQ(ScenesManager::currentScene(), scene);  // a locked episode never opens
    // The first skip window has to go before the second half, or looking it up by type could find
    // it again with the episode as its target.
    WindowsManager::HideAllWindows(true);
    Frames(1);

    auto* levels = Open<EpisodeLevels>("EpisodeLevels");
    ASSERT_NE(levels, nullptr);
    // Nothing is completed in this test, so the fifth level is locked.
    LevelItem* fifth = levels->levels[4].get();
    ASSERT_TRUE(fifth->isLocked);
    fifth->OnButtonClick();
    skip = static_cast<SkipWindow*>(WindowsManager::GetOpenedWindow(SkipWindow::kType));
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->skipToLevel, Profile::preset->levels()[4]);
    // The window is given one target, a level or an episode, so skipping to a level must leave the
    // episode null.
    EXPECT_EQ(skip->skipToEpisode, nullptr);
}

}  // namespace
