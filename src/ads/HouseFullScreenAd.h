#pragma once
// HouseFullScreenAd: the load-and-show cycle the house interstitial and rewarded video share.
// Load answers after the SDK's drawn delay with the ad object's OnAdLoaded or OnAdFailedToLoad;
// Show puts a full-screen view up (OnAdOpened) and its closing fires OnAdClosed. Answers that
// arrive after the ad object is gone are dropped.
#include <functional>
#include <memory>
#include <string>

#include "ads/AdEvents.h"
#include "ads/AdRequest.h"
#include "ads/HouseAdsSdk.h"
#include "engine/Ref.h"

class HouseAdView;

class HouseFullScreenAd {
public:
    HouseFullScreenAd(HouseAdsSdk& sdk, AdEvents& events, HouseAdsSdk::Format format);
    ~HouseFullScreenAd();
    HouseFullScreenAd(const HouseFullScreenAd&) = delete;
    HouseFullScreenAd& operator=(const HouseFullScreenAd&) = delete;

    void Load(const AdRequest& request, const std::string& unitId);
    bool IsLoaded() const { return loaded_; }
    bool loading() const { return loading_; }
    bool showing() const { return static_cast<bool>(view_); }
    // Shows the loaded ad; onCountdownEnd runs when its countdown reaches 0.
    void Show(float seconds, bool closeFromStart, const char* countdownKey, std::function<void()> onCountdownEnd);
    HouseAdView* view() const { return view_.get(); }
    const std::string& creative() const { return creative_; }
    // Whether the loaded or shown ad was asked for non-personalised.
    bool npa() const { return npa_; }

private:
    HouseAdsSdk& sdk_;
    AdEvents& events_;
    HouseAdsSdk::Format format_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    bool loading_ = false;
    bool loaded_ = false;
    bool npa_ = false;
    std::string creative_;
    engine::Ref<HouseAdView> view_;
};
