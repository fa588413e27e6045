#pragma once
// AdsManager: the one persistent driver of the ads SDK. At its first enabling it asks the
// IP-geolocation service whether the player is in the EEA and reads the remote interstitial
// intervals. Players there answer the consent question (GDPRWindow) once, before any ad is
// requested; the answer, stored under "GDPR", decides whether every request carries
// "npa" = "1". Once initialised it keeps a banner at the bottom of menu screens, loads an
// interstitial whenever its interval has passed and shows it at the next scene load, and
// serves rewarded videos on request.
//
// Everything is static and reads the live instance; without one the getters give their
// defaults and the calls do nothing (ShowRewarded still answers with OnRewardedFailed).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/AdRequest.h"
#include "ads/AdsSdk.h"
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Coroutine.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/web/WebTransfer.h"

class GDPRWindow;
class Window;

class AdsManager : public engine::Component {
public:
    static constexpr const char* gdprKey = "GDPR";
    static constexpr const char* interstitialIntervalsKey = "InterstitialIntervals";
    static constexpr int kDefaultInterval = 180;
    static constexpr int kMaxInterval = 86400;
    // A failed interstitial load waits this long before the next request (else, offline, one
    // request would go out every frame).
    static constexpr double kInterstitialRetrySeconds = 60.0;
    // A rewarded load that has not answered by then counts as failed.
    static constexpr double kRewardedTimeoutSeconds = 20.0;

    static inline engine::CallbackList<> OnBannerShow;
    static inline engine::CallbackList<> OnBannerHide;
    static inline engine::CallbackList<> OnInterstitialShow;
    static inline engine::CallbackList<> OnInterstitialHide;
    static inline engine::CallbackList<> OnRewardedFailed;
    static inline engine::CallbackList<> OnRewardedShow;
    static inline engine::CallbackList<> OnRewardedFinished;
    static inline engine::CallbackList<> OnRewardedHide;

    // Choices made outside the game for the next manager (start-up, tests).
    struct Options {
        // Makes the SDK; house ads when empty.
        std::function<std::unique_ptr<AdsSdk>()> makeSdk;
        // Limits of the geolocation and configuration requests.
        engine::WebRequestOptions web;
    };
    static void Configure(Options options) { options_ = std::move(options); }

    static AdsManager* instance() { return instance_.get(); }

    // --- state (defaults without a manager) ---
    static const std::string& countryCode();
    static bool euCountry();
    static bool accessGdpr();
    static bool started();
    static bool inited();
    static bool configLoaded();
    static int interstitialFirstInterval();
    static int interstitialStartInterval();
    static int interstitialRegularInterval();
    static int interstitialInterval();
    static double lastInterstitialTime();
    static bool isBannerLoaded();
    static bool isBannerShown();
    // The banner's height in canvas units of the 1080 x 1920 reference canvas, 0 without one.
    static int bannerHeight();
    // Whether the current scene may show a banner.
    static bool canShowBanner();
    static GDPRWindow* gdprWindow();
    static AdsSdk* sdk();

    // --- operations ---
    static void ChangeGDPR(bool fromSettings);
    static void ShowRewarded();
    static void ShowBanner();
    static void HideBanner();

    // --- rules, also used by tests ---
    static bool IsEuCountry(std::string_view code);
    static bool CanShowBannerIn(std::string_view scene);
    static int BannerHeightFor(int pixels, int screenWidth, int screenHeight);
    // The remote configuration's text as the service escapes it, made plain again.
    static std::string Unescape(std::string text);
    // The stored consent answer: nullopt when there is none or it is not "0"/"1".
    static std::optional<bool> StoredAnswer();
    // The request every ad load uses now.
    static AdRequest MakeRequest();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Coroutine CheckEu();
    engine::Coroutine LoadConfig();
    // Reads the three intervals from a configuration object; false when it is no object.
    bool ApplyIntervals(const engine::Json::Value& config);
    void WaitForConsentScene();
    void InitAds();
    void CreateBanner();
    void DestroyBanner();
    void OnBannerLoaded();
    void OnSceneLoaded();
    void RequestInterstitial();
    void DropInterstitial();
    void DropRewarded();
    void OnGdprAnswer(bool yes);
    void OnGdprWindowGone();
    void RestoreTimeScale();

    static inline engine::Ref<AdsManager> instance_;
    static inline Options options_;

    std::unique_ptr<AdsSdk> sdk_;
    std::string appId_, bannerId_, interstitialId_, rewardedId_;
    engine::WebRequestOptions web_;

    std::string countryCode_;
    bool euCountry_ = false;
    bool accessGdpr_ = true;
    bool started_ = false;
    bool inited_ = false;
    bool configLoaded_ = false;
    int firstInterval_ = kDefaultInterval;
    int startInterval_ = kDefaultInterval;
    int regularInterval_ = kDefaultInterval;
    int interval_ = kDefaultInterval;
    double lastInterstitialTime_ = 0.0;
    double interstitialRetryAt_ = 0.0;

    std::unique_ptr<BannerAd> banner_;
    engine::ConnectionGroup bannerEvents_;
    bool isBannerLoaded_ = false;
    bool isBannerShown_ = false;

    std::unique_ptr<InterstitialAd> interstitial_;
    engine::ConnectionGroup interstitialEvents_;

    bool rewardedRunning_ = false;
    bool rewardedShown_ = false;
    double rewardedStartedAt_ = 0.0;
    bool rewardedFailNextFrame_ = false;
    engine::ConnectionGroup rewardedEvents_;

    engine::ScopedConnection sceneLoad_;
    engine::ScopedConnection consentScene_;
    engine::Ref<GDPRWindow> gdprWindow_;
    engine::Ref<Window> answerDialog_;
    engine::ConnectionGroup gdprEvents_;
    bool gdprOpen_ = false;
    bool gdprFromSettings_ = false;
    bool gdprAnswered_ = false;
    float savedTimeScale_ = 1.0f;
    bool timeScaleHeld_ = false;
};
