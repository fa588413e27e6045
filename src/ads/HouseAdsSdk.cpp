/*
 * Simulates an ad network inside the game. The constructor builds one persistent host object that
 * carries the canvas and the timer, and the ad objects call back into this class: DrawLoad decides
 * a load's delay and outcome at once, PickCreative names what a filled load will show, After
 * delivers the answer later and MakeView puts the view on the canvas. All formats share one random
 * generator, so the order of loads across them decides what each one draws.
 */
#include "ads/HouseAdsSdk.h"

#include <algorithm>
#include <cmath>

#include "ads/HouseAdCreatives.h"
#include "ads/HouseAdView.h"
#include "ads/HouseAdsHost.h"
#include "ads/HouseBannerAd.h"
#include "ads/HouseInterstitialAd.h"
#include "ads/HouseRewardedVideoAd.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "engine/render/Screen.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

// config_ is declared before random_, so it is already filled when its seed is read here.
HouseAdsSdk::HouseAdsSdk(HouseAdsConfig config) : config_(std::move(config)), random_(config_.seed) {
    engine::GameObject* host = engine::GameObject::Create("HouseAds");
    host->DontDestroyOnLoad();
    auto* scaler = host->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 1.0f;
    auto* canvas = host->AddComponent<engine::Canvas>();
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = kCanvasOrder;
    host_ = host;
    runner_ = host->AddComponent<HouseAdsHost>();
    rewarded_ = std::make_unique<HouseRewardedVideoAd>(*this);
}

HouseAdsSdk::~HouseAdsSdk() {
    // The rewarded ad goes first, while the host still exists, so it can detach its callbacks from
    // an open view before that view is destroyed with the host.
    rewarded_.reset();
    if (engine::GameObject* host = host_.get()) engine::GameObject::Destroy(host);
}

void HouseAdsSdk::Initialize(const std::string& appId) {
    initialized_ = true;
    // Another app id is just logged; what a load is checked against is its unit id.
    if (appId != config_.appId) engine::Log::Warn("Ads", "house ads serve the app \"{}\", not \"{}\"", config_.appId, appId);
}

// The ad keeps a reference to this SDK, so it must not be used after the SDK is gone.
std::unique_ptr<BannerAd> HouseAdsSdk::CreateBanner(const std::string& unitId) {
    return std::make_unique<HouseBannerAd>(*this, unitId);
}

std::unique_ptr<InterstitialAd> HouseAdsSdk::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<HouseInterstitialAd>(*this, unitId);
}

RewardedVideoAd& HouseAdsSdk::rewardedVideo() { return *rewarded_; }

HouseAdsSdk::LoadAnswer HouseAdsSdk::DrawLoad(Format format, const std::string& unitId, const AdRequest& request) {
    ++requests_[static_cast<int>(format)];
    if (request.nonPersonalized()) ++npaRequests_[static_cast<int>(format)];
    TraceAd(format, "request", request.nonPersonalized());
    // Two draws per load whatever the answer, so the sequence depends only on the loads made.
    auto unit = [this] { return static_cast<double>(random_() >> 11) * (1.0 / 9007199254740992.0); };
    LoadAnswer answer;
    // unit() keeps the top 53 bits of a draw and divides by 2^53, giving a value from 0 up to but
    // not including 1. A draw of 0.5 waits 0.5 + 0.5 * 1.5 = 1.25 s.
    answer.seconds = kMinLoadSeconds + unit() * (kMaxLoadSeconds - kMinLoadSeconds);
    double fillDraw = unit();
    const std::string* served = nullptr;
    double fill = 0.0;
    switch (format) {
        case Format::Banner: served = &config_.bannerId, fill = config_.bannerFill; break;
        case Format::Interstitial: served = &config_.interstitialId, fill = config_.interstitialFill; break;
        case Format::Rewarded: served = &config_.rewardedId, fill = config_.rewardedFill; break;
    }
    // Settled at request time: a load made before Initialize fails even if Initialize comes during
    // its delay. As fillDraw stays below 1, a share of 1 passes each draw and a share of 0 passes
    // none. An empty unit id fails even when the configured id is empty too.
    answer.filled = initialized_ && !unitId.empty() && unitId == *served && fillDraw < fill;
    return answer;
}

// Only non-personalised requests advance the rotation, which the banner, interstitial and rewarded
// ads share.
std::string HouseAdsSdk::PickCreative(const AdRequest& request) {
    if (request.nonPersonalized()) return std::string(HouseAdCreatives::Rotation(rotation_++));
    return std::string(HouseAdCreatives::Personalized());
}

void HouseAdsSdk::After(double seconds, std::function<void()> fn) {
    // Once the host is gone fn is dropped without being called, so callers cannot count on an
    // answer.
    if (HouseAdsHost* h = runner_.get()) h->After(seconds, std::move(fn));
}

// Callers must handle nullptr: the host may be gone or the template unusable. An instance without
// a HouseAdView is destroyed again so that it does not stay on the canvas.
HouseAdView* HouseAdsSdk::MakeView(std::string_view templateName) {
    engine::GameObject* host = host_.get();
    if (!host) return nullptr;
    engine::GameObject* o = engine::Templates::Instantiate("Ads/" + std::string(templateName), host);
    if (!o) return nullptr;
    auto* view = o->GetComponent<HouseAdView>();
    if (!view) {
        engine::Log::Error("Ads", "template \"Ads/{}\" has no HouseAdView", templateName);
        engine::GameObject::Destroy(o);
    }
    return view;
}

void HouseAdsSdk::TraceAd(Format format, const char* phase, bool npa, const std::string& creative, const HouseAdView* banner) {
    if (!engine::Trace::enabled()) return;
    static const char* kFormats[] = {"banner", "interstitial", "rewarded"};
    engine::Trace::Fields f = {{"format", kFormats[static_cast<int>(format)]}, {"phase", phase}, {"npa", npa}};
    if (!creative.empty()) {
        f["creative"] = creative;
        f["personalized"] = !npa;
    }
    if (banner) {
        // Screen pixels from the top-left corner, as in a screenshot.
        const engine::Screen& s = engine::Screen::Current();
        int h = BannerPixels(s.width(), s.height());
        // On a 1080 x 1920 screen h is 150, so the rectangle is 0, 1770, 1080, 150.
        f["rect"] = {0, s.height() - h, s.width(), h};
    }
    engine::Trace::Emit("ad", f);
}

// Using the shorter side gives the same height in portrait and landscape; 800 x 1280 gives 111.1,
// rounded to 111. Negative sizes count as 0.
int HouseAdsSdk::BannerPixels(int screenWidth, int screenHeight) {
    int shorter = std::max(0, std::min(screenWidth, screenHeight));
    return static_cast<int>(std::lround(50.0 * shorter / 360.0));
}
