#pragma once
// LayoutRectAdjuster: keeps a panel's lower edge above the banner ad: its lower-left offset is
// (0, banner height) while a banner shows, (0, 0) otherwise. From its first enabling it follows
// the ads manager's banner by itself.
#include "camera/BannerFeed.h"
#include "engine/Component.h"

class LayoutRectAdjuster : public engine::Component {
public:
    // The banner's state, height in canvas units.
    void SetBanner(bool shown, float height);

protected:
    void OnEnable() override;
    void OnDestroy() override { banner_.Disconnect(); }

private:
    void Apply();
    bool shown_ = false;
    float height_ = 0.0f;
    BannerFeed banner_;
};
