/*
 * Runs one rewarded-video request at a time, from the waiting window to the closing notice.
 * Request subscribes to the ads events, and either OnClosed or OnFailed ends the request by
 * unsubscribing and clearing running_. The reward is granted as soon as it is reported, while the
 * notice follows in a coroutine on the owner.
 */
#include "screens/RewardedAdOffer.h"

#include "ads/AdsManager.h"
#include "screens/KeyedText.h"
#include "ui/WindowsManager.h"

RewardedAdOffer::RewardedAdOffer(engine::Component& owner, std::string product, MessageDialog::Kind kind, std::string window,
                                 std::function<void(int)> grant)
    : owner_(owner), product_(std::move(product)), kind_(kind), window_(std::move(window)), grant_(std::move(grant)) {}

void RewardedAdOffer::Request() {
    if (running_) return;
    running_ = true;
    adsFinished = false;
    if (auto* w = WindowsManager::ShowDialog<WaitingWindow>("WaitingWindow")) {
        w->closeOnOutsideClick = false;
        // strings: {Skip|Charge|Debugger}Window_LoadingAds
        w->SetMessage(KeyedText::Format(window_, product_ + "Window_LoadingAds"));
        waiting_ = w;
    }
    // Drops subscriptions left from before, so each event is handled once.
    events_.DisconnectAll();
    events_ += AdsManager::OnRewardedShow.Add([this] { OnShown(); });
    events_ += AdsManager::OnRewardedFinished.Add([this] { OnFinished(); });
    events_ += AdsManager::OnRewardedHide.Add([this] { OnClosed(); });
    events_ += AdsManager::OnRewardedFailed.Add([this] { OnFailed(); });
    // Called last, so that an answer given during the call already finds the handlers in place.
    AdsManager::ShowRewarded();
}

void RewardedAdOffer::OnShown() {
    if (WaitingWindow* w = waiting_.get()) w->Close();
}

void RewardedAdOffer::OnFinished() {
    // The request stays open here; OnClosed reads this flag to choose the notice.
    adsFinished = true;
    if (grant_) grant_(adsProductCount);
}

void RewardedAdOffer::OnClosed() {
    events_.DisconnectAll();
    running_ = false;
    if (WaitingWindow* w = waiting_.get()) w->Close();
    // Copied before the reset, because the notice comes after a delay in which a new request may
    // already have started.
    const bool rewarded = adsFinished;
    adsFinished = false;
    owner_.StartCoroutine(NoticeAfter(0.1f, rewarded));
}

void RewardedAdOffer::OnFailed() {
    events_.DisconnectAll();
    running_ = false;
    if (WaitingWindow* w = waiting_.get()) w->Close();
    owner_.StartCoroutine(NoInternetAfterHide());
}

engine::Coroutine RewardedAdOffer::NoticeAfter(float realSeconds, bool rewarded) {
    co_await engine::WaitRealSeconds{realSeconds};
    if (rewarded) {
        // strings: Got{Skip|Charge|Debugger}s_Message
        const int n = adsProductCount;
        ShowNotice(kind_, KeyedText::Format(window_, "Got" + product_ + "s_Message",
                                            {std::to_string(n), KeyedText::Units(n, "Got" + product_)}));
    } else {
        // strings: {Skip|Charge|Debugger}Window_ErrorViewingAds
        ShowNotice(MessageDialog::Kind::NoAds, KeyedText::Format(window_, product_ + "Window_ErrorViewingAds"));
    }
}

engine::Coroutine RewardedAdOffer::NoInternetAfterHide() {
    // A local copy, because running_ is already false and a new Request could replace waiting_
    // during the wait. With no window, the wait ends at once.
    engine::Ref<WaitingWindow> waiting = waiting_;
    auto gone = [&waiting] { return !waiting || waiting->isDestroyed(); };
    co_await engine::WaitUntil{gone};
    co_await engine::WaitEndOfFrame{};
    co_await engine::WaitFrame{};
    // strings: {Skip|Charge|Debugger}Window_ErrorLoadingAds
    ShowNotice(MessageDialog::Kind::NoInternet, KeyedText::Format(window_, product_ + "Window_ErrorLoadingAds"));
}

void RewardedAdOffer::ShowNotice(MessageDialog::Kind kind, const std::string& text) {
    if (auto* dialog = WindowsManager::ShowDialog<MessageDialog>("MessageDialog")) {
        dialog->kind = kind;
        dialog->SetMessage(text);
    }
}
