/*
 * Keeps one banner view supplied with creatives. Load stores the request and Request draws an
 * answer, which reaches Answer after the drawn delay; Answer fills the view, schedules the next
 * Request and reports the first result to the game. Show and Hide change the view if there is one,
 * and otherwise just set hidden_, which Answer applies when the view is made. Delayed callbacks
 * hold a weak pointer to alive_, so they do nothing once the banner is destroyed.
 */
#include "ads/HouseBannerAd.h"

#include "ads/HouseAdView.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"

namespace {
constexpr auto kBanner = HouseAdsSdk::Format::Banner;
}  // namespace

HouseBannerAd::~HouseBannerAd() {
    if (HouseAdView* v = view_.get()) engine::GameObject::Destroy(v->gameObject());
}

void HouseBannerAd::Load(const AdRequest& request) {
    request_ = request;
    // While a load is under way no second one starts.
    if (!loading_) Request();
}

void HouseBannerAd::Request() {
    loading_ = true;
    ++requests_;
    HouseAdsSdk::LoadAnswer answer = sdk_.DrawLoad(kBanner, unitId_, request_);
    // Chosen only for a filled answer, so failed loads do not use up a step of the rotation.
    std::string creative = answer.filled ? sdk_.PickCreative(request_) : std::string();
    std::weak_ptr<char> alive = alive_;
    sdk_.After(answer.seconds, [this, alive, answer, creative] {
        if (!alive.expired()) Answer(answer, creative);
    });
}

void HouseBannerAd::Answer(const HouseAdsSdk::LoadAnswer& answer, const std::string& creative) {
    loading_ = false;
    // Stays true until a load is filled, so a new Load after a failure reports its result again,
    // while refreshes of a loaded banner fire no event.
    bool first = !loaded_;
    const bool npa = request_.nonPersonalized();
    HouseAdsSdk::TraceAd(kBanner, answer.filled ? "loaded" : "failed", npa);
    if (answer.filled) {
        // Refreshes reuse the view made by the first filled answer.
        if (!view_) view_ = sdk_.MakeView("HouseBanner");
        if (HouseAdView* v = view_.get()) {
            v->ShowCreative(creative);
            v->gameObject()->SetActive(!hidden_);
            if (!hidden_) HouseAdsSdk::TraceAd(kBanner, "shown", npa, creative, v);
        }
        loaded_ = true;
    }
    // Refreshes go on while the banner lives, shown or hidden; a first load that failed is
    // not asked again.
    if (loaded_) {
        std::weak_ptr<char> alive = alive_;
        // The 60 s count from this answer: one at 1.2 s leads to a request at 61.2 s, answered
        // between 61.7 and 63.2 s. If another load is under way by then, this timer does nothing,
        // as that load's answer sets the next one.
        sdk_.After(HouseAdsSdk::kBannerRefreshSeconds, [this, alive] {
            if (!alive.expired() && !loading_) Request();
        });
    }
    if (!first) return;
    if (answer.filled)
        OnAdLoaded.Invoke();
    else
        OnAdFailedToLoad.Invoke("no fill");
}

void HouseBannerAd::Show() {
    bool was = hidden_;
    hidden_ = false;
    HouseAdView* v = view_.get();
    if (!v) return;
    v->gameObject()->SetActive(true);
    // Traced only on a change from hidden to shown, so repeated calls add no lines.
    if (was) HouseAdsSdk::TraceAd(kBanner, "shown", request_.nonPersonalized(), v->creative(), v);
}

void HouseBannerAd::Hide() {
    bool was = !hidden_;
    hidden_ = true;
    HouseAdView* v = view_.get();
    if (!v) return;
    v->gameObject()->SetActive(false);
    if (was) HouseAdsSdk::TraceAd(kBanner, "hidden", request_.nonPersonalized());
}

bool HouseBannerAd::visible() const {
    HouseAdView* v = view_.get();
    return v && v->gameObject()->activeSelf();
}

int HouseBannerAd::heightInPixels() const {
    if (!loaded_) return 0;
    const engine::Screen& s = engine::Screen::Current();
    return HouseAdsSdk::BannerPixels(s.width(), s.height());
}
