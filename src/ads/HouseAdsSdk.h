#pragma once
// HouseAdsSdk: our own ads, served in-process: banners, interstitials and rewarded videos that
// advertise the game's features (HouseAdCreatives). It behaves like a network SDK: a load
// answers after 0.5 to 2 s of real time, filled or not by the format's fill share, both drawn
// from the configured seed; a unit id it does not serve fails every load. The ads draw on a
// canvas of their own in front of everything.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "ads/AdsSdk.h"
#include "ads/HouseAdsConfig.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class HouseAdsHost;
class HouseAdView;

class HouseAdsSdk : public AdsSdk {
public:
    // Draw order of the ads' canvas: in front of the windows and the scene fade.
    static constexpr int kCanvasOrder = 1000;
    static constexpr double kMinLoadSeconds = 0.5;
    static constexpr double kMaxLoadSeconds = 2.0;
    static constexpr double kBannerRefreshSeconds = 60.0;
    static constexpr float kInterstitialCountdown = 5.0f;
    static constexpr float kRewardedCountdown = 15.0f;

    enum class Format { Banner, Interstitial, Rewarded };

    explicit HouseAdsSdk(HouseAdsConfig config);
    ~HouseAdsSdk() override;

    void Initialize(const std::string& appId) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    RewardedVideoAd& rewardedVideo() override;

    const HouseAdsConfig& config() const { return config_; }
    bool initialized() const { return initialized_; }

    // --- for the house ad objects ---
    struct LoadAnswer {
        double seconds = 0.0;
        bool filled = false;
    };
    // Draws the delay and the fill of one load of that format for that unit (and counts it).
    LoadAnswer DrawLoad(Format format, const std::string& unitId, const AdRequest& request);
    // Loads asked for so far, and how many of them asked for non-personalised ads.
    int requestCount(Format format) const { return requests_[static_cast<int>(format)]; }
    int npaRequestCount(Format format) const { return npaRequests_[static_cast<int>(format)]; }
    // The creative a request gets (personalised or the next of the rotation).
    std::string PickCreative(const AdRequest& request);
    // Runs `fn` after that many real seconds, unless the SDK is gone by then.
    void After(double seconds, std::function<void()> fn);
    // One {"event":"ad"} trace line ("creative" and "personalized" when a creative is given).
    static void TraceAd(Format format, const char* phase, bool npa, const std::string& creative = {},
                        const HouseAdView* banner = nullptr);
    // A view made from the template "Ads/<name>" on the ads' canvas, or nullptr.
    HouseAdView* MakeView(std::string_view templateName);
    // The banner's height in pixels: 50 dp, a dp being the shorter screen side / 360 (rounded to
    // whole pixels: 150 at 1080 x 1920, 75 at 540 x 960).
    static int BannerPixels(int screenWidth, int screenHeight);

private:
    HouseAdsConfig config_;
    bool initialized_ = false;
    std::mt19937_64 random_;
    unsigned rotation_ = 0;
    int requests_[3] = {0, 0, 0};
    int npaRequests_[3] = {0, 0, 0};
    engine::Ref<engine::GameObject> host_;
    engine::Ref<HouseAdsHost> runner_;
    std::unique_ptr<RewardedVideoAd> rewarded_;
};
