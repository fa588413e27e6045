#pragma once
// RewardedAdOffer: earning a consumable by watching a rewarded video, for the skip window and
// the store's panels. Request() puts up "WaitingWindow" (P + "Window_LoadingAds"; it cannot be
// dismissed, so the answer always finds its window) and asks the ads manager for a video,
// listening to its four events for that one request only:
//   shown    -> the waiting window closes;
//   rewarded -> `grant(count)` (the counts' own events refresh the labels);
//   closed   -> 0.1 s of real time later, "Got" + P + "s_Message" in a dialog of the product's
//               kind, or, closed before the reward, NoAds with P + "Window_ErrorViewingAds";
//   failed   -> the waiting window closes; once it has hidden and one more frame has ended,
//               NoInternet with P + "Window_ErrorLoadingAds".
// Notices open in the dialogs layer, in front of an offering window opened as a dialog. The
// routines run on the owner, so they end with it; the subscriptions end with the offer.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "ui/MessageDialog.h"
#include "ui/WaitingWindow.h"

class RewardedAdOffer {
public:
    // `product` is "Skip", "Charge" or "Debugger"; `window` names the offering window in traces.
    RewardedAdOffer(engine::Component& owner, std::string product, MessageDialog::Kind kind, std::string window,
                    std::function<void(int)> grant);

    int adsProductCount = 1;
    bool adsFinished = false;

    // Nothing while a request of this offer runs.
    void Request();
    bool running() const { return running_; }
    WaitingWindow* waitingWindow() const { return waiting_.get(); }
    void StopListening() { events_.DisconnectAll(); }

private:
    void OnShown();
    void OnFinished();
    void OnClosed();
    void OnFailed();
    engine::Coroutine NoticeAfter(float realSeconds, bool rewarded);
    engine::Coroutine NoInternetAfterHide();
    void ShowNotice(MessageDialog::Kind kind, const std::string& text);

    engine::Component& owner_;
    std::string product_;
    MessageDialog::Kind kind_;
    std::string window_;
    std::function<void(int)> grant_;
    bool running_ = false;
    engine::Ref<WaitingWindow> waiting_;
    engine::ConnectionGroup events_;
};
