/*
 * Drives the booster and store windows in process, with the counts in Profile as the state that
 * both show. Each test starts the game through the fixture, sets counts, opens a window and
 * compares its texts with ones formatted from the localization keys. The second test joins the two
 * windows: a yes with nothing to spend leads to the store, a rewarded ad there raises the count,
 * and the booster window waiting beneath has to follow before its yes is accepted.
 */
#include <gtest/gtest.h>

#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "screens/BoosterWindow.h"
#include "screens/ConsumablesTestSupport.h"
#include "screens/KeyedText.h"
#include "screens/StoreProductPanel.h"
#include "screens/StoreWindow.h"

namespace {

using consumablestest::ConsumablesTest;

class BoosterStoreTest : public ConsumablesTest {
protected:
    // The kind is written right after the window is made, and two frames run before the caller
    // reads its texts or icon. A failed show returns null, so callers check the result before
    // using it.
    BoosterWindow* OpenBooster(BoosterWindow::Kind kind) {
        auto* w = WindowsManager::ShowWindow<BoosterWindow>("BoosterWindow");
        if (w) w->kind = kind;
        Frames(2);
        return w;
    }
};

TEST_F(BoosterStoreTest, BoosterMessagesFollowTheCounts) {
    StartGame();
    struct Case {
        BoosterWindow::Kind kind;
        int count;
        const char* key;
        const char* unit;
    };
    const Case cases[] = {{BoosterWindow::Kind::Charge, 0, "BoosterRefill_Message_Empty", "Charge"},
                          {BoosterWindow::Kind::Charge, 2, "BoosterRefill_Message", "Charge"},
                          {BoosterWindow::Kind::Debugger, 0, "BoosterRespawn_Message_Empty", "Debugger"},
                          {BoosterWindow::Kind::Debugger, 5, "BoosterRespawn_Message", "Debugger"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Only the kind under test gets the case's count. The other is set to 7, which no case
        // uses, so a window that read the wrong counter would show a different message.
        Profile::SetChargesCount(c.kind == BoosterWindow::Kind::Charge ? c.count : 7);
        Profile::SetDebuggersCount(c.kind == BoosterWindow::Kind::Debugger ? c.count : 7);
        BoosterWindow* w = OpenBooster(c.kind);
        ASSERT_NE(w, nullptr);
        // The empty message takes no arguments. Any other takes the number and its unit word, so a
        // count of 2 gives "2" and the form of "Charge" that goes with 2.
        const auto args = c.count == 0 ? std::vector<std::string>{} : std::vector<std::string>{std::to_string(c.count), KeyedText::Units(c.count, c.unit)};
        EXPECT_EQ(w->message->text, KeyedText::Format("", c.key, args));
        EXPECT_EQ(w->icon->sprite, c.kind == BoosterWindow::Kind::Charge ? "Windows/MessageDialog/booster_charge_icon"
                                                                         : "Windows/MessageDialog/booster_debugger_icon");
        // Outside presses and the back key do nothing.
        ASSERT_TRUE(WaitShown(w));
        PressBack();
        EXPECT_TRUE(w->shown());
        // The back key left the window open, so it is hidden here before the next case shows its
        // own.
        WindowsManager::HideAllWindows(true);
        Frames(2);
    }
}

TEST_F(BoosterStoreTest, YesWithNoneOpensTheStoreWhereAnEarnedOneShowsAtOnceBeneath) {
    StartGame();
    Profile::SetDebuggersCount(0);
    BoosterWindow* w = OpenBooster(BoosterWindow::Kind::Debugger);
    ASSERT_TRUE(WaitShown(w));
    int yes = 0, no = 0;
    w->OnYes.Add([&] { ++yes; });
    w->OnNo.Add([&] { ++no; });
    Press(w->gameObject(), "Panel/YesButton");
    // With no debugger to spend, yes neither answers nor closes the window; it opens the store
    // instead.
    EXPECT_TRUE(w->shown());
    EXPECT_EQ(yes, 0);
    auto* store = dynamic_cast<StoreWindow*>(WindowsManager::GetOpenedWindow("StoreWindow"));
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(WaitShown(store));

    Press(store->gameObject(), "Panel/DebuggersPanel/DebuggersAdsButton");
    Press(store->gameObject(), "Panel/DebuggersPanel/DebuggersAdsButton");  // one request, one grant
    ASSERT_TRUE(RunUntil([this] { return AdOnScreen() != nullptr; }, 3.0f));
    Seconds(15.2f);
    // The grant comes while the ad is still on screen: the count and the texts of both windows
    // have changed before the close button is pressed.
    EXPECT_EQ(Profile::debuggersCount(), 1);
    EXPECT_EQ(w->message->text, KeyedText::Format("", "BoosterRespawn_Message", {"1", KeyedText::Units(1, "Debugger")}));
    EXPECT_EQ(store->debuggersDdescription->text,
              Strings::Text("StoreWindow_DebuggersDescription") +
                  KeyedText::Format("", "DebuggerWindow_DebuggersCount_One", {"1", KeyedText::Units(1, "Debugger")}));
    Press(AdOnScreen()->gameObject(), "AdCloseButton");
    Seconds(0.2f);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->kind, MessageDialog::Kind::Debugger);
    // Closing the ad brings the notice but no second grant, so the count is still 1.
    EXPECT_EQ(Profile::debuggersCount(), 1);
    Notice()->Close();
    store->Close();
    Frames(30);

    Press(w->gameObject(), "Panel/YesButton");
    // Exactly one answer in all: the first press, made with a count of 0, was not reported, and
    // this one is because a debugger is there to use.
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(w->shown());
    EXPECT_EQ(no, 0);
}

TEST_F(BoosterStoreTest, StoreDescriptionsInEnglishAndRussian) {
    StartGame();
    // The three counts reach three message forms: 1 takes the "One" key, 0 the "Zero" key and 21
    // the "Many" key.
    Profile::SetSkipsCount(1);
    Profile::SetChargesCount(0);
    Profile::SetDebuggersCount(21);
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        // The language is set before the store is shown, and the window is hidden at the end of
        // each pass, so no texts carry over from the other language.
        Localizing::SetCurrentLanguage(lang);
        auto* store = WindowsManager::ShowWindow<StoreWindow>("StoreWindow");
        ASSERT_NE(store, nullptr);
        Frames(2);
        EXPECT_EQ(store->skipsDdescription->text,
                  Strings::Text("StoreWindow_SkipsDescription") + KeyedText::Format("", "SkipWindow_SkipsCount_One", {"1", Strings::Text("Skip_One")}));
        EXPECT_EQ(store->chargesDdescription->text,
                  Strings::Text("StoreWindow_ChargesDescription") + KeyedText::Format("", "ChargeWindow_ChargesCount_Zero", {"0", Strings::Text("Charge_Five")}));
        // 21 takes the one-form in Russian and the plural in English.
        EXPECT_EQ(store->debuggersDdescription->text,
                  Strings::Text("StoreWindow_DebuggersDescription") +
                      KeyedText::Format("", "DebuggerWindow_DebuggersCount_Many",
                                        {"21", Strings::Text(std::string(lang) == "ru" ? "Debugger_One" : "Debugger_Five")}));
        auto* panel = store->gameObject()->Find("Panel/SkipsPanel")->GetComponent<StoreProductPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->productName, "Skip");
        WindowsManager::HideAllWindows(true);
        Frames(2);
    }
    // The language is shared state outside the fixture, so it goes back to English for whatever
    // runs next.
    Localizing::SetCurrentLanguage("en");
}

}  // namespace
