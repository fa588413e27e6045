#pragma once
// HouseRewardedVideoAd: the house rewarded video: full screen with "AdCloseButton" from the
// start and a 15 s countdown; the reward comes when the countdown ends, so closing earlier
// gives none.
#include <string>

#include "ads/HouseFullScreenAd.h"
#include "ads/RewardedVideoAd.h"

class HouseRewardedVideoAd : public RewardedVideoAd {
public:
    explicit HouseRewardedVideoAd(HouseAdsSdk& sdk) : ad_(sdk, *this, HouseAdsSdk::Format::Rewarded) {}

    void Load(const AdRequest& request, const std::string& unitId) override { ad_.Load(request, unitId); }
    bool IsLoaded() const override { return ad_.IsLoaded(); }
    void Show() override;
    const HouseFullScreenAd& ad() const { return ad_; }

private:
    HouseFullScreenAd ad_;
};
