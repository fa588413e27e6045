/*
 * Fits the shared full-screen cycle to the InterstitialAd interface, with the unit id fixed at
 * construction.
 */
#pragma once
// HouseInterstitialAd: a house interstitial: full screen, a 5 s countdown, then "AdCloseButton".
#include <string>

#include "ads/HouseFullScreenAd.h"
#include "ads/InterstitialAd.h"

class HouseInterstitialAd : public InterstitialAd {
public:
    // ad_ keeps a reference to this object to fire its events, so both live and die together.
    HouseInterstitialAd(HouseAdsSdk& sdk, std::string unitId) : ad_(sdk, *this, HouseAdsSdk::Format::Interstitial), unitId_(std::move(unitId)) {}

    void Load(const AdRequest& request) override { ad_.Load(request, unitId_); }
    bool IsLoaded() const override { return ad_.IsLoaded(); }
    // false holds back the close button until the countdown ends; nullptr means nothing else
    // happens then.
    void Show() override { ad_.Show(HouseAdsSdk::kInterstitialCountdown, false, "HouseAd_CloseIn", nullptr); }
    const HouseFullScreenAd& ad() const { return ad_; }

private:
    HouseFullScreenAd ad_;
    std::string unitId_;
};
