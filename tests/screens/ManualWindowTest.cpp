#include "screens/ManualWindow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "runtime/CharactersManager.h"
#include "runtime/Hero.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "level/DetailInfo.h"
#include "level/LevelInfo.h"
#include "level/NodeInfo.h"
#include "level/RoutineInfo.h"
#include "screens/ManualWindowSkinBackground.h"
#include "screens/ScreensTestSupport.h"

namespace {

TEST(ManualWindowLayout, MessageAndContentHeightFollowTheRoutine) {
    struct Case {
        float h, messageY, height;
    } cases[] = {{10.0f, -1090.0f, 1920.0f}, {30.0f, -2190.0f, 2450.0f}, {0.0f, -540.0f, 1920.0f}};
    for (const Case& c : cases) {
        const auto layout = ManualWindow::LayoutFor(c.h);
        EXPECT_FLOAT_EQ(layout.messageY, c.messageY) << "h " << c.h;
        EXPECT_FLOAT_EQ(layout.contentHeight, c.height) << "h " << c.h;
    }
}

TEST(ManualWindowSkinBackgroundTest, LayersMoveAtTheirRatesAndWrapEveryPeriod) {
    engine::Engine engine;
    engine::GameObject* layer = engine::GameObject::Create("Layer");
    // Scrolling 1024 / 0.125 in steps brings the first layer back where it started.
    for (int i = 0; i < 64; ++i) ManualWindowSkinBackground::MoveLayer(layer, 128.0f, 0.125f);
    EXPECT_NEAR(layer->localPosition().y, 0.0f, 1e-3f);
    // One step: an eighth of the scroll, times the layer's own scale; past a period it jumps back.
    layer->SetLocalScale({0.5f, 0.5f, 1.0f});
    ManualWindowSkinBackground::MoveLayer(layer, 100.0f, 0.25f);
    EXPECT_FLOAT_EQ(layer->localPosition().y, 12.5f);
    layer->SetLocalPosition({0.0f, 500.0f, 0.0f});
    ManualWindowSkinBackground::MoveLayer(layer, 200.0f, 0.25f);  // 525 > 512: one period back
    EXPECT_FLOAT_EQ(layer->localPosition().y, 13.0f);
    layer->SetLocalPosition({0.0f, -500.0f, 0.0f});
    ManualWindowSkinBackground::MoveLayer(layer, -200.0f, 0.25f);
    EXPECT_FLOAT_EQ(layer->localPosition().y, -13.0f);
}

class ManualWindowTest : public ::testing::Test, public screenstest::ScreensFixture {
protected:
    ManualWindow* Open(int page) {
        auto* w = WindowsManager::ShowWindow<ManualWindow>("ManualWindow");
        if (w) w->pageOverride = page;
        return w;
    }
    float MessageY(ManualWindow* w) {
        return w->message->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    }
    float ContentHeight(ManualWindow* w) { return w->scrollContent->rect().height; }
};

TEST_F(ManualWindowTest, WithoutAPageShowsTheEmptyMessage) {
    // Page 0, and pages that do not exist: the empty message, never a cover that stays up.
    for (int page : {0, 999}) {
        ManualWindow* w = Open(page);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(WaitShown(w)) << "page " << page;
        EXPECT_TRUE(w->emptyMessage->activeSelf());
        EXPECT_TRUE(w->message->activeSelf());
        EXPECT_FLOAT_EQ(MessageY(w), -540.0f);
        EXPECT_FLOAT_EQ(ContentHeight(w), 1920.0f);
        EXPECT_FALSE(w->game);
        EXPECT_FALSE(w->fade->gameObject()->activeSelf());
        w->Close();
        RunUntil([] { return WindowsManager::isAllWindowsClosed(); });
    }
    auto events = Events("manual");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["page"], 999);
    EXPECT_EQ(events[1]["empty"], true);
}

TEST_F(ManualWindowTest, APageBuildsUnderTheCoverAndItsExamplesRunOnRealTime) {
    ManualWindow* w = Open(2);
    ASSERT_TRUE(WaitShown(w));
    ASSERT_TRUE(w->game);
    EXPECT_FALSE(w->emptyMessage->activeSelf());
    EXPECT_TRUE(w->components->activeSelf());
    // Page 2: two examples, each with a hero from the parallel spine.
    CharactersManager* cm = w->game->charactersManager.get();
    ASSERT_TRUE(RunUntil([cm] { return cm->GetAliveHeroesCount() == 2; }));
    // A routine of height h: message 260 above the bottom of a content 55 h + 800 high.
    Routine* main = w->game->routinesManager->mainRoutine.get();
    const Routine::Bounds b = main->GetBounds();
    const auto layout = ManualWindow::LayoutFor(b.max.y - b.min.y);
    EXPECT_FLOAT_EQ(MessageY(w), layout.messageY);
    EXPECT_FLOAT_EQ(ContentHeight(w), layout.contentHeight);
    EXPECT_EQ(Events("manual").back()["empty"], false);
    // Heroes go on while the screen behind is paused: the examples never use game time.
    engine::Time::SetTimeScale(0.0f);
    Hero* hero = cm->GetHeroes().front();
    const engine::Vector3 before = hero->gameObject()->position();
    Seconds(0.5f);
    EXPECT_NE(hero->gameObject()->position(), before);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ManualWindowTest, EveryExampleOfAPageGetsAHeroOfItsOwn) {
    // The copy that goes on down the spine must divide again at every split, so the last
    // example of the longest page is reached too.
    for (int page : {3, 8}) {
        ManualWindow* w = Open(page);
        ASSERT_TRUE(WaitShown(w)) << page;
        ASSERT_TRUE(w->game) << page;
        CharactersManager* cm = w->game->charactersManager.get();
        EXPECT_TRUE(RunUntil([cm, page] { return cm->GetAliveHeroesCount() == page; }, 20.0f))
            << "page " << page << ": " << cm->GetAliveHeroesCount() << " heroes";
        w->Close();
        ASSERT_TRUE(RunUntil([] { return WindowsManager::isAllWindowsClosed(); }));
    }
}

TEST_F(ManualWindowTest, AnExampleThatEndsNeverStopsTheClockAndStartsAgain) {
    ManualWindow* w = Open(1);
    ASSERT_TRUE(WaitShown(w));
    Game* first = w->game.get();
    first->Lose();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Seconds(1.2f);
    ASSERT_TRUE(w->game);
    EXPECT_NE(w->game.get(), first);
    ASSERT_TRUE(RunUntil([w] { return w->game->charactersManager->GetAliveHeroesCount() == 1; }));
}

TEST_F(ManualWindowTest, ShownAtOnceItAnswersTheBackKeyAndScrollMovesTheBackdrop) {
    auto* w = WindowsManager::ShowWindow<ManualWindow>("ManualWindow", true);
    w->pageOverride = 0;
    Frames(2);
    EXPECT_TRUE(w->showComplete());
    ManualWindowSkinBackground* bg = w->skinBackground.get();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->gameObject()->name(), "Skin1Background");
    // The scroll view drags the page itself (a finger on the page moves it).
    ASSERT_NE(w->scrollView->content.get(), nullptr);
    EXPECT_EQ(w->scrollView->content.get(), w->scrollContent.get());
    // The page scrolled 800 units up.
    w->scrollView->SetEnabled(false);  // holds the content where it is put
    const float y = w->scrollContent->gameObject()->localPosition().y + 800.0f;
    w->scrollContent->SetAnchoredPosition({0.0f, 800.0f, 0.0f});
    w->scrollContent->gameObject()->SetLocalPosition({0.0f, y, 0.0f});
    w->OnScrollValueChange({});
    EXPECT_FLOAT_EQ(bg->scrollY, y);
    Frames(1);
    EXPECT_FLOAT_EQ(bg->layer1->localPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(bg->layer2->localPosition().y, 800.0f * 0.25f * bg->layer2->localScale().y);
    PressBack();
    EXPECT_FALSE(w->shown());
}

TEST(ManualPages, EveryPageReadsWithOneHeroPerExampleAndNoHelp) {
    for (int page = 1; page <= 8; ++page) {
        auto level = ManualWindow::LoadPage(page);
        ASSERT_TRUE(level) << "page " << page;
        int parallels = 0, helps = 0, comments = 0;
        for (const auto& n : level->mainRoutine->nodes) {
            parallels += n->type == NodeType::Parallel;
            helps += n->type == NodeType::Help;
        }
        for (const auto& d : level->mainRoutine->details) {
            comments += d->type == DetailType::Comment;
            EXPECT_NE(d->type, DetailType::Help);
        }
        EXPECT_EQ(helps, 0);
        EXPECT_EQ(comments, page) << "one comment an example";
        EXPECT_EQ(parallels, page - 1) << "a hero an example";
    }
}

}  // namespace
