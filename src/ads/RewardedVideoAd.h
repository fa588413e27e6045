#pragma once
// RewardedVideoAd: the SDK's one rewarded video. OnAdRewarded fires when the player has watched
// it to the end; closing it earlier gives no reward.
#include <string>

#include "ads/AdEvents.h"
#include "ads/AdRequest.h"
#include "engine/CallbackList.h"

class RewardedVideoAd : public AdEvents {
public:
    engine::CallbackList<> OnAdStarted;
    engine::CallbackList<> OnAdRewarded;

    virtual ~RewardedVideoAd() = default;
    virtual void Load(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};
