/*
 * Drives the window stack on a headless engine: a test shows windows by template name, steps
 * frames until they have grown in, then sends a back key, a button event or a pointer press and
 * checks callbacks, stack order and layers. Showing and hiding are spread over frames, so the
 * order of calls matters: input sent before the show completes can be ignored. A closing window
 * leaves the opened count at once but still counts as not closed until its hide ends. The last
 * test runs the same static calls with no manager present.
 */
#include "ui/WindowsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageDialog.h"
#include "ui/WaitingWindow.h"
#include "ui/WindowsTestSupport.h"

namespace {

// GoogleTest constructs the fixture anew for each test, so each one gets its own engine, input
// state and manager object.
class WindowsManagerTest : public ::testing::Test, public uitest::WindowsFixture {};

TEST_F(WindowsManagerTest, BackKeyReachesOnlyTheNewestWindow) {
    PressBack();  // nothing open: nothing happens
    EXPECT_TRUE(WindowsManager::isAllWindowsClosed());

    Window* message = WindowsManager::ShowMessage("first");
    Window* confirm = WindowsManager::ShowWindow("ConfirmDialog");
    ASSERT_NE(message, nullptr);
    ASSERT_NE(confirm, nullptr);
    // Both windows must finish growing in first, because a back key that arrives during the growth
    // is ignored and the test would then see no cancel at all.
    ASSERT_TRUE(WaitShown(message));
    ASSERT_TRUE(WaitShown(confirm));
    std::vector<std::string> cancels;
    message->OnCancel.Add([&](Window* w) { cancels.push_back(w->type); });
    confirm->OnCancel.Add([&](Window* w) { cancels.push_back(w->type); });

    PressBack();
    // Comparing the whole list checks three things at once: the newest window was cancelled, it
    // was cancelled once, and the message below it heard nothing.
    EXPECT_EQ(cancels, std::vector<std::string>{"ConfirmDialog"});
    ASSERT_EQ(WindowsManager::GetOpenedWindows(), std::vector<Window*>{message});
    EXPECT_FALSE(confirm->shown());
    EXPECT_TRUE(message->shown());
}

TEST_F(WindowsManagerTest, BackKeyWhileGrowingInIsIgnoredAndLaterCloses) {
    Window* w = WindowsManager::ShowWindow("WaitingWindow");
    ASSERT_NE(w, nullptr);
    int cancels = 0;
    w->OnCancel.Add([&](Window*) { ++cancels; });
    Frames(1);
    // Guards the premise: after one frame of 1/60 s the window must still be growing, or the
    // ignored key below would prove nothing.
    ASSERT_FALSE(w->showComplete());
    PressBack();
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(w->shown());
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 1);

    ASSERT_TRUE(WaitShown(w));
    PressBack();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 0);
}

TEST_F(WindowsManagerTest, ConfirmDialogThatMustBeAnsweredIgnoresOutsidePresses) {
    auto* dialog = WindowsManager::ShowWindow<ConfirmDialog>("ConfirmDialog");
    ASSERT_NE(dialog, nullptr);
    // This one flag blocks both ways out that are not an answer, the back key and the backdrop
    // press, which are tried in turn below.
    dialog->closeOnOutsideClick = false;
    int yes = 0, no = 0, cancels = 0;
    dialog->OnYes.Add([&] { ++yes; });
    dialog->OnNo.Add([&] { ++no; });
    dialog->OnCancel.Add([&](Window*) { ++cancels; });
    ASSERT_TRUE(WaitShown(dialog));

    PressBack();
    auto* backdrop = dialog->gameObject()->Find("Background")->GetComponent<engine::Button>();
    ASSERT_NE(backdrop, nullptr);
    backdrop->OnClick.Invoke();
    Frames(2);
    EXPECT_TRUE(dialog->shown());
    // The counters only go up, so a zero sum means each of them is zero.
    EXPECT_EQ(cancels + yes + no, 0);

    dialog->gameObject()->Find("Panel/YesButton")->GetComponent<engine::Button>()->OnClick.Invoke();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(dialog->shown());
}

TEST_F(WindowsManagerTest, OutsidePressClosesAnOrdinaryConfirmWithoutAnAnswer) {
    auto* dialog = WindowsManager::ShowWindow<ConfirmDialog>("ConfirmDialog");
    ASSERT_NE(dialog, nullptr);
    int answers = 0, cancels = 0;
    dialog->OnYes.Add([&] { ++answers; });
    dialog->OnNo.Add([&] { ++answers; });
    dialog->OnCancel.Add([&](Window*) { ++cancels; });
    ASSERT_TRUE(WaitShown(dialog));
    // Invoking OnClick skips the pointer hit test, so this checks only what the backdrop does once
    // pressed: it raises OnCancel and never counts as a No.
    dialog->gameObject()->Find("Background")->GetComponent<engine::Button>()->OnClick.Invoke();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(dialog->shown());
}

TEST_F(WindowsManagerTest, AnAnswerThatMustNotCloseLeavesTheDialogOpen) {
    auto* dialog = WindowsManager::ShowWindow<ConfirmDialog>("ConfirmDialog");
    ASSERT_NE(dialog, nullptr);
    // The flag holds back only the Yes answer: OnYes still fires and the dialog stays in the
    // stack, while No closes it as usual.
    dialog->closeOnYes = false;
    int yes = 0;
    dialog->OnYes.Add([&] { ++yes; });
    ASSERT_TRUE(WaitShown(dialog));
    dialog->OnYesButtonClick();
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(dialog->shown());
    EXPECT_EQ(WindowsManager::GetOpenedWindow("ConfirmDialog"), dialog);
    dialog->OnNoButtonClick();
    EXPECT_FALSE(dialog->shown());
}

TEST_F(WindowsManagerTest, PressesFindTheBackdropThePanelAndTheButtons) {
    engine::EventSystem events;
    auto* dialog = WindowsManager::ShowWindow<ConfirmDialog>("ConfirmDialog");
    int yes = 0, cancels = 0;
    dialog->OnYes.Add([&] { ++yes; });
    dialog->OnCancel.Add([&](Window*) { ++cancels; });
    ASSERT_TRUE(WaitShown(dialog));
    // Press and release go to the same point in separate frames, so the event system has to find
    // the target under the pointer itself.
    auto click = [&](engine::Vector3 at) {
        events.PointerDown(0, at);
        Frames(1);
        events.PointerUp(0, at);
        Frames(1);
    };
    click({540, 1150});  // on the panel, away from its buttons
    EXPECT_EQ(cancels + yes, 0);
    EXPECT_TRUE(dialog->shown());
    click({740, 710});  // the Yes button, right of the panel's bottom
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(dialog->shown());

    // A show during the hide would hand back the same instance, where the listeners added above
    // could still count, so the old dialog must be gone first.
    ASSERT_TRUE(RunUntil([] { return WindowsManager::isAllWindowsClosed(); }));
    auto* again = WindowsManager::ShowWindow<ConfirmDialog>("ConfirmDialog");
    ASSERT_NE(again, nullptr);
    again->OnCancel.Add([&](Window*) { ++cancels; });
    ASSERT_TRUE(WaitShown(again));
    click({60, 60});  // the backdrop
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(again->shown());
}

TEST_F(WindowsManagerTest, AWindowStillHidingCountsUntilItIsDestroyed) {
    Window* w = WindowsManager::ShowMessage("bye");
    ASSERT_TRUE(WaitShown(w));
    bool hidden = false;
    w->OnHideComplete.Add([&](Window*) { hidden = true; });
    w->Close();
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 0);
    EXPECT_FALSE(WindowsManager::isAllWindowsClosed());
    // Six frames are 0.1 s, too short for the hide to end, so the window is out of the count but
    // not yet closed.
    Frames(6);
    EXPECT_FALSE(WindowsManager::isAllWindowsClosed());
    // From here only the flag is read, not the window, since a finished hide destroys it.
    ASSERT_TRUE(RunUntil([&] { return hidden; }));
    EXPECT_TRUE(WindowsManager::isAllWindowsClosed());
}

TEST_F(WindowsManagerTest, ShowingAnOpenTypeAgainReusesItAndBringsItToTheFront) {
    Window* a = WindowsManager::ShowWindow("MessageDialog");
    Window* b = WindowsManager::ShowWindow("ConfirmDialog");
    int shows = 0;
    // Attached after both first shows, so the expected count of 1 comes from the repeated show
    // alone. The handler captures a local by reference while the event belongs to the class, hence
    // the scoped link.
    engine::ScopedConnection showLink = WindowsManager::OnWindowShow.Add([&](Window*, bool) { ++shows; });
    ASSERT_TRUE(WaitShown(a));
    Window* again = WindowsManager::ShowWindow("MessageDialog");
    EXPECT_EQ(again, a);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(a->showComplete());  // not restarted
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 2);
    EXPECT_EQ(a->gameObject()->siblingIndex(), a->gameObject()->parent()->childCount() - 1);
    EXPECT_GT(a->gameObject()->siblingIndex(), b->gameObject()->siblingIndex());
}

TEST_F(WindowsManagerTest, TheStackIsInTheOrderTheWindowsAreDrawn) {
    // The back key goes to the window drawn on top: after a window already open is shown again,
    // and after a window opens while a dialog is drawn in front of it.
    Window* a = WindowsManager::ShowWindow("MessageDialog");
    Window* b = WindowsManager::ShowWindow("ConfirmDialog");
    ASSERT_TRUE(WaitShown(a) && WaitShown(b));
    WindowsManager::ShowWindow("MessageDialog");
    // The list runs from back to front: showing the message again moves it from first to last, and
    // the next back key goes to it.
    EXPECT_EQ(WindowsManager::GetOpenedWindows(), (std::vector<Window*>{b, a}));
    PressBack();
    EXPECT_FALSE(a->shown());
    EXPECT_TRUE(b->shown());
    // The count drops as soon as the closing starts, so the first message may still be hiding here
    // and the show below may return that same instance.
    ASSERT_TRUE(RunUntil([&] { return WindowsManager::openedWindowsCount() == 1; }));

    Window* dialog = WindowsManager::ShowDialog("ErrorDialog");
    ASSERT_NE(dialog, nullptr);
    Window* later = WindowsManager::ShowWindow("MessageDialog");
    ASSERT_TRUE(WaitShown(later) && WaitShown(dialog));
    // The message was shown last yet sits below the error dialog, because the dialog layer is
    // drawn in front; order of showing decides only within a layer.
    EXPECT_EQ(WindowsManager::GetOpenedWindows(), (std::vector<Window*>{b, later, dialog}));
    PressBack();
    EXPECT_FALSE(dialog->shown());
    EXPECT_TRUE(later->shown());
}

TEST_F(WindowsManagerTest, ShowingATypeThatIsHidingReusesTheInstance) {
    Window* w = WindowsManager::ShowMessage("again");
    ASSERT_TRUE(WaitShown(w));
    w->Close();
    // Three frames leave the hide under way, so the next show has to turn it round.
    Frames(3);
    Window* again = WindowsManager::ShowMessage("again");
    EXPECT_EQ(again, w);
    EXPECT_TRUE(WaitShown(again));
    // Another 60 frames give a leftover hide time to finish; if it were still running, it would
    // take the reused window away.
    Seconds(1.0f);
    EXPECT_TRUE(again->shown());
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 1);
}

TEST_F(WindowsManagerTest, TheStackNeverKeepsADestroyedWindow) {
    Window* w = WindowsManager::ShowWindow("MessageDialog");
    ASSERT_TRUE(WaitShown(w));
    // Destroying the object directly goes round Close, so the manager has to drop the entry
    // without having been asked to hide the window.
    engine::GameObject::Destroy(w->gameObject());
    Frames(1);
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 0);
    EXPECT_TRUE(WindowsManager::isAllWindowsClosed());
    PressBack();  // must not reach the destroyed window
    Window* fresh = WindowsManager::ShowWindow("MessageDialog");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->shown());
}

TEST_F(WindowsManagerTest, HideAllAtOnceDestroysEveryWindow) {
    WindowsManager::ShowWindow("MessageDialog");
    WindowsManager::ShowDialog("ConfirmDialog");
    int allHidden = 0;
    // Adds 1 for an immediate hide and 100 for a gradual one, so a total of 1 means exactly one
    // call with the right flag; two calls would give 2.
    engine::ScopedConnection hideLink =
        WindowsManager::OnAllWindowsHide.Add([&](bool immediate) { allHidden += immediate ? 1 : 100; });
    WindowsManager::HideAllWindows(true);
    // No frame runs between the call and these checks, so the immediate hide must have finished
    // within the call itself.
    EXPECT_EQ(allHidden, 1);
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 0);
    EXPECT_TRUE(WindowsManager::isAllWindowsClosed());
}

TEST_F(WindowsManagerTest, DialogsOpenInTheLayerInFrontOfWindows) {
    Window* w = WindowsManager::ShowWindow("MessageDialog");
    Window* d = WindowsManager::ShowDialog("ConfirmDialog");
    EXPECT_EQ(w->gameObject()->parent(), manager->windowsLayer.get());
    EXPECT_EQ(d->gameObject()->parent(), manager->dialogsLayer.get());
    // The higher sibling index is what puts the whole dialog layer in front of the window layer.
    EXPECT_GT(manager->dialogsLayer->siblingIndex(), manager->windowsLayer->siblingIndex());
    EXPECT_EQ(w->gameObject()->name(), "MessageDialog");
    EXPECT_EQ(w->type, "MessageDialog");
}

TEST_F(WindowsManagerTest, AMissingTemplateGivesNothing) {
    EXPECT_EQ(WindowsManager::ShowWindow("NoSuchWindow"), nullptr);
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 0);
    EXPECT_TRUE(WindowsManager::isAllWindowsClosed());
}

TEST_F(WindowsManagerTest, MessageDialogTakesItsTextAndKindIconAndAnswersOk) {
    MessageDialog* d = WindowsManager::ShowMessage("Saved!");
    ASSERT_NE(d, nullptr);
    d->kind = MessageDialog::Kind::NoInternet;  // set right after the show, as callers do
    int oks = 0;
    d->OnOk.Add([&] { ++oks; });
    // The icon must be chosen in this frame and not inside the show call, or the kind set above
    // would come too late.
    Frames(1);
    EXPECT_EQ(d->message->text, "Saved!");
    EXPECT_EQ(d->icon->sprite, "Windows/MessageDialog/nointernet_icon");
    d->OnOkButtonClick();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(d->shown());
}

// A plain TEST without the fixture: an engine exists but no manager, so the static calls must cope
// with a missing instance by giving null, zero or closed.
TEST(WindowsManagerWithoutInstance, EverythingIsSafe) {
    engine::Engine engine;
    EXPECT_EQ(WindowsManager::ShowWindow("MessageDialog"), nullptr);
    EXPECT_EQ(WindowsManager::ShowMessage("x"), nullptr);
    WindowsManager::HideAllWindows(false);
    EXPECT_TRUE(WindowsManager::isAllWindowsClosed());
    EXPECT_EQ(WindowsManager::openedWindowsCount(), 0);
}

}  // namespace
