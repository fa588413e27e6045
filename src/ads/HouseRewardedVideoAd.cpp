/*
 * Shows the rewarded video and turns the end of its countdown into OnAdRewarded.
 */
#include "ads/HouseRewardedVideoAd.h"

void HouseRewardedVideoAd::Show() {
    if (!ad_.IsLoaded()) return;
    ad_.Show(HouseAdsSdk::kRewardedCountdown, true, "HouseAd_RewardIn", [this] {
        HouseAdsSdk::TraceAd(HouseAdsSdk::Format::Rewarded, "rewarded", ad_.npa());
        OnAdRewarded.Invoke();
    });
    // Show may fail to make a view; then OnAdStarted must not fire.
    if (ad_.showing()) OnAdStarted.Invoke();
}
