#pragma once
// AdsSdk: the operations of a mobile ads SDK that the ads manager uses, and nothing more, so
// the manager runs on any of them (our house ads on desktop).
#include <memory>
#include <string>

#include "ads/BannerAd.h"
#include "ads/InterstitialAd.h"
#include "ads/RewardedVideoAd.h"

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual void Initialize(const std::string& appId) = 0;
    // A smart-size banner for the unit at the bottom of the screen, not yet loaded.
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual RewardedVideoAd& rewardedVideo() = 0;
};
