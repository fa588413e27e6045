/*
 * Subscribes a setter to banner show and hide events, then reports the current state at once, so a
 * late subscriber need not wait for an event.
 */
#include "camera/BannerFeed.h"

#include "ads/AdsManager.h"

void BannerFeed::Connect(Setter set) {
    if (!set) return;
    if (!connected_) {
        connected_ = true;
        connections_ += AdsManager::OnBannerShow.Add([set] { set(true, static_cast<float>(AdsManager::bannerHeight())); });
        connections_ += AdsManager::OnBannerHide.Add([set] { set(false, static_cast<float>(AdsManager::bannerHeight())); });
    }
    set(AdsManager::isBannerShown(), static_cast<float>(AdsManager::bannerHeight()));
}
