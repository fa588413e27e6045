#pragma once
// BannerAd: a smart-size banner at the bottom of the screen. A loaded banner is on screen until
// hidden; destroying the object takes it away.
#include "ads/AdEvents.h"
#include "ads/AdRequest.h"

class BannerAd : public AdEvents {
public:
    virtual ~BannerAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Height on screen in pixels (0 until loaded).
    virtual int heightInPixels() const = 0;
};
