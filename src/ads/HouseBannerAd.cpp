#include "ads/HouseBannerAd.h"

#include "ads/HouseAdView.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"

HouseBannerAd::~HouseBannerAd() {
    if (HouseAdView* v = view_.get()) engine::GameObject::Destroy(v->gameObject());
}

void HouseBannerAd::Load(const AdRequest& request) {
    request_ = request;
    if (!loading_) Request();
}

void HouseBannerAd::Request() {
    loading_ = true;
    ++requests_;
    HouseAdsSdk::LoadAnswer answer = sdk_.DrawLoad(HouseAdsSdk::Format::Banner, unitId_, request_);
    std::string creative = answer.filled ? sdk_.PickCreative(request_) : std::string();
    std::weak_ptr<char> alive = alive_;
    sdk_.After(answer.seconds, [this, alive, answer, creative] {
        if (!alive.expired()) Answer(answer, creative);
    });
}

void HouseBannerAd::Answer(const HouseAdsSdk::LoadAnswer& answer, const std::string& creative) {
    loading_ = false;
    bool first = !loaded_;
    if (answer.filled) {
        if (!view_) view_ = sdk_.MakeView("HouseBanner");
        if (HouseAdView* v = view_.get()) {
            v->ShowCreative(creative);
            v->gameObject()->SetActive(!hidden_);
        }
        loaded_ = true;
    }
    // Refreshes go on while the banner lives, shown or hidden; a first load that failed is
    // not asked again.
    if (loaded_) {
        std::weak_ptr<char> alive = alive_;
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
    hidden_ = false;
    if (HouseAdView* v = view_.get()) v->gameObject()->SetActive(true);
}

void HouseBannerAd::Hide() {
    hidden_ = true;
    if (HouseAdView* v = view_.get()) v->gameObject()->SetActive(false);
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
