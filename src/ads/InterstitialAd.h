#pragma once
// InterstitialAd: a full-screen ad loaded ahead and shown when the game chooses.
#include "ads/AdEvents.h"
#include "ads/AdRequest.h"

class InterstitialAd : public AdEvents {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};
