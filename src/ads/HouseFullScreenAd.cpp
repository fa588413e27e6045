/*
 * Drives one full-screen ad from load to close and reports each step through the owner's AdEvents.
 * Load sets loading_, its delayed answer sets loaded_, Show trades loaded_ for a live view_, and
 * closing clears view_ so that the next Load is accepted. An ad is thus shown once per load.
 */
#include "ads/HouseFullScreenAd.h"

#include "ads/HouseAdView.h"
#include "engine/GameObject.h"

HouseFullScreenAd::HouseFullScreenAd(HouseAdsSdk& sdk, AdEvents& events, HouseAdsSdk::Format format)
    : sdk_(sdk), events_(events), format_(format) {}

HouseFullScreenAd::~HouseFullScreenAd() {
    if (HouseAdView* v = view_.get()) {
        // The callbacks point into this ad and its owner, so they are cut before the view is
        // destroyed; no OnAdClosed follows.
        v->onClose = nullptr;
        v->onCountdownEnd = nullptr;
        engine::GameObject::Destroy(v->gameObject());
    }
}

void HouseFullScreenAd::Load(const AdRequest& request, const std::string& unitId) {
    // A call while loading or showing is ignored without an event. Loading again over a loaded ad
    // gives that one up at once, even if the new load then fails.
    if (loading_ || view_) return;
    loading_ = true;
    loaded_ = false;
    HouseAdsSdk::LoadAnswer answer = sdk_.DrawLoad(format_, unitId, request);
    std::string creative = answer.filled ? sdk_.PickCreative(request) : std::string();
    bool npa = request.nonPersonalized();
    std::weak_ptr<char> alive = alive_;
    sdk_.After(answer.seconds, [this, alive, answer, creative, npa] {
        if (alive.expired()) return;
        // Cleared before the events fire, so a handler may call Load again straight away.
        loading_ = false;
        npa_ = npa;
        if (!answer.filled) {
            HouseAdsSdk::TraceAd(format_, "failed", npa);
            events_.OnAdFailedToLoad.Invoke("no fill");
            return;
        }
        loaded_ = true;
        creative_ = creative;
        HouseAdsSdk::TraceAd(format_, "loaded", npa);
        events_.OnAdLoaded.Invoke();
    });
}

void HouseFullScreenAd::Show(float seconds, bool closeFromStart, const char* countdownKey, std::function<void()> onCountdownEnd) {
    if (!loaded_ || view_) return;
    HouseAdView* view = sdk_.MakeView("HouseFullScreen");
    // Without a view the ad stays loaded and no event fires; showing() tells the caller which case
    // it was.
    if (!view) return;
    loaded_ = false;
    view_ = view;
    view->ShowCreative(creative_);
    std::weak_ptr<char> alive = alive_;
    view->onCountdownEnd = std::move(onCountdownEnd);
    view->onClose = [this, alive] {
        if (alive.expired()) return;
        if (HouseAdView* v = view_.get()) engine::GameObject::Destroy(v->gameObject());
        // Must come before OnAdClosed: a handler that loads the next ad there would be refused
        // while view_ is set.
        view_ = nullptr;
        HouseAdsSdk::TraceAd(format_, "closed", npa_);
        events_.OnAdClosed.Invoke();
    };
    view->Start(seconds, closeFromStart, countdownKey);
    HouseAdsSdk::TraceAd(format_, "shown", npa_, creative_);
    events_.OnAdOpened.Invoke();
}
