/*
 * Runs the game's ads: banner, interstitial, rewarded video, and the consent question that decides
 * what is requested. OnEnable starts two coroutines: one finds the country and leads to InitAds,
 * directly or after the consent answer, and the other loads the interstitial intervals. From then
 * on Update watches timeouts and intervals, while scene loads show or hide the banner and put up a
 * loaded interstitial. The static methods act on a single instance and fall back to defaults
 * without one. While the consent window or the notice after it is open, the game's time scale is
 * held at zero.
 */
#include "ads/AdsManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "ads/GDPRWindow.h"
#include "ads/HouseAdsSdk.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/render/Screen.h"
#include "engine/web/WebRequests.h"
#include "localization/Strings.h"
#include "profile/Settings.h"
#include "ui/MessageDialog.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(AdsManager);

using engine::Json;
using engine::Log;

namespace {

constexpr const char* kTag = "Ads";

// Consent law binds the whole European Economic Area: the EU's members (with "GB", which the
// geolocation service still reports) and "IS", "LI", "NO".
constexpr std::array<std::string_view, 31> kEuCodes = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "LI", "NO"};

// Also decides where the consent question may open: WaitForConsentScene skips these scenes too.
constexpr std::array<std::string_view, 4> kNoBannerScenes = {"SplashScreen", "Intro", "Level", "LevelEditor"};

// Unscaled time, so the timeouts and intervals go on counting while the consent window holds the
// time scale at zero.
double Now() { return engine::Time::unscaledTime(); }

// Searching backwards from position 0 can match only at the start, so this is a prefix test. Plain
// HTTP is allowed only where the configured address itself asks for it.
bool IsPlainHttp(const std::string& url) { return url.rfind("http://", 0) == 0; }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text, so a replacement is never scanned again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// An interval member that is an integer from 0 to a day, or nothing.
std::optional<int> IntervalMember(const Json::Value& config, const char* key) {
    const Json::Value* v = Json::Find(config, key);
    // A fraction such as 30.5 or a quoted "30" is refused, not converted.
    if (!v || !v->is_number_integer()) return std::nullopt;
    // Read as 64 bits so the range check sees the value before it is narrowed to int.
    long long n = v->get<long long>();
    if (n < 0 || n > AdsManager::kMaxInterval) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace

// ---- static reads ----

const std::string& AdsManager::countryCode() {
    static const std::string none;
    return instance_ ? instance_->countryCode_ : none;
}
bool AdsManager::euCountry() { return instance_ && instance_->euCountry_; }
// Without an instance this reads true, so MakeRequest then adds no "npa" extra.
bool AdsManager::accessGdpr() { return !instance_ || instance_->accessGdpr_; }
bool AdsManager::started() { return instance_ && instance_->started_; }
bool AdsManager::inited() { return instance_ && instance_->inited_; }
bool AdsManager::configLoaded() { return instance_ && instance_->configLoaded_; }
int AdsManager::interstitialFirstInterval() { return instance_ ? instance_->firstInterval_ : kDefaultInterval; }
int AdsManager::interstitialStartInterval() { return instance_ ? instance_->startInterval_ : kDefaultInterval; }
int AdsManager::interstitialRegularInterval() { return instance_ ? instance_->regularInterval_ : kDefaultInterval; }
int AdsManager::interstitialInterval() { return instance_ ? instance_->interval_ : kDefaultInterval; }
double AdsManager::lastInterstitialTime() { return instance_ ? instance_->lastInterstitialTime_ : 0.0; }
bool AdsManager::isBannerLoaded() { return instance_ && instance_->isBannerLoaded_; }
bool AdsManager::isBannerShown() { return instance_ && instance_->isBannerShown_; }
GDPRWindow* AdsManager::gdprWindow() { return instance_ ? instance_->gdprWindow_.get() : nullptr; }
AdsSdk* AdsManager::sdk() { return instance_ ? instance_->sdk_.get() : nullptr; }
bool AdsManager::canShowBanner() { return CanShowBannerIn(ScenesManager::currentScene()); }

// Depends on the banner object existing, not on its being visible, so a hidden banner still
// reports its height.
int AdsManager::bannerHeight() {
    AdsManager* self = instance();
    if (!self || !self->banner_) return 0;
    const engine::Screen& screen = engine::Screen::Current();
    return BannerHeightFor(self->banner_->heightInPixels(), screen.width(), screen.height());
}

// ---- rules ----

bool AdsManager::IsEuCountry(std::string_view code) {
    std::string upper(code);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::find(kEuCodes.begin(), kEuCodes.end(), upper) != kEuCodes.end();
}

bool AdsManager::CanShowBannerIn(std::string_view scene) {
    return std::find(kNoBannerScenes.begin(), kNoBannerScenes.end(), scene) == kNoBannerScenes.end();
}

// Converts screen pixels to units of a 1080 by 1920 layout, rounding up. Screens narrower than
// 9:16 scale by width, others by height. On 720 x 1280 a unit is 1280 / 1920 = 0.667 pixels, so a
// 100 pixel banner takes 150 units; on 1440 x 2960 it is 1440 / 1080 = 1.333, so 200 pixels also
// take 150.
int AdsManager::BannerHeightFor(int pixels, int screenWidth, int screenHeight) {
    if (pixels <= 0 || screenWidth <= 0 || screenHeight <= 0) return 0;
    double w = screenWidth, h = screenHeight;
    double perUnit = w / h < 0.5625 ? w / 1080.0 : h / 1920.0;
    // A hair of slack so an exact quotient is not pushed up by rounding noise.
    return static_cast<int>(std::ceil(pixels / perUnit - 1e-9));
}

// Opens up JSON objects that were embedded as strings: {"a":"{\"b\":1}"} becomes {"a":{"b":1}}.
// Quotes must be unescaped before the braces are handled, or a nested \"{ would leave a stray
// backslash. It works on plain text, so a string value that really starts with { or ends with }
// loses that quote too.
std::string AdsManager::Unescape(std::string text) {
    ReplaceAll(text, "\\n", "");
    ReplaceAll(text, "\\\"", "\"");
    ReplaceAll(text, "\"{", "{");
    ReplaceAll(text, "}\"", "}");
    return text;
}

// No value means the question is still open: nothing was stored, or something other than the 1 or
// 0 written by OnGdprAnswer.
std::optional<bool> AdsManager::StoredAnswer() {
    auto stored = engine::Preferences::Current().Get(gdprKey);
    if (!stored) return std::nullopt;
    if (*stored == "1") return true;
    if (*stored == "0") return false;
    return std::nullopt;
}

// Reads the consent at the moment of each load, so a changed answer applies from the next request
// on.
AdRequest AdsManager::MakeRequest() {
    AdRequest request;
    if (!accessGdpr()) request.extras["npa"] = "1";
    return request;
}

// ---- life cycle ----

void AdsManager::Awake() {
    // A second copy, for instance from a scene loaded again, removes itself and leaves the first
    // in charge.
    if (instance_ && instance_.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    gameObject()->DontDestroyOnLoad();
    const Json::Value& ids = Settings::Section("ads");
    appId_ = Json::GetString(ids, "appId");
    bannerId_ = Json::GetString(ids, "bannerId");
    interstitialId_ = Json::GetString(ids, "interstitialId");
    rewardedId_ = Json::GetString(ids, "rewardedId");
    web_ = options_.web;
    sdk_ = options_.makeSdk ? options_.makeSdk() : nullptr;
    // A factory that is absent or returns null ends with the house ads, so sdk_ is set before
    // anything uses it.
    if (!sdk_) sdk_ = std::make_unique<HouseAdsSdk>(HouseAdsConfig::FromSettings());
}

void AdsManager::OnEnable() {
    // Enabling the object again must not start the coroutines twice, and a duplicate on its way
    // out must not start them at all.
    if (started_ || instance_.get() != this) return;
    started_ = true;
    StartCoroutine(CheckEu());
    StartCoroutine(LoadConfig());
}

void AdsManager::OnDestroy() {
    // A duplicate destroyed by Awake must not tear down the state of the real instance.
    if (instance_.get() != this) return;
    // Without this, destroying the manager with the consent window open would leave the game
    // paused.
    RestoreTimeScale();
    // Handlers are cut before the ads go, so nothing calls back into a half-destroyed manager, and
    // the ads go before the SDK that made them.
    bannerEvents_.DisconnectAll();
    interstitialEvents_.DisconnectAll();
    rewardedEvents_.DisconnectAll();
    gdprEvents_.DisconnectAll();
    banner_.reset();
    interstitial_.reset();
    sdk_.reset();
    instance_.Reset();
}

void AdsManager::Update() {
    const double now = Now();
    if (rewardedFailNextFrame_) {
        // Cleared before the event, so a listener that calls ShowRewarded again can set it for the
        // next frame.
        rewardedFailNextFrame_ = false;
        OnRewardedFailed();
    }
    // The timeout covers only the wait for loading; once the video is shown it may run as long as
    // it likes.
    if (rewardedRunning_ && !rewardedShown_ && now - rewardedStartedAt_ >= kRewardedTimeoutSeconds) {
        Log::Info(kTag, "the rewarded video did not answer in {} s", kRewardedTimeoutSeconds);
        // Dropped before listeners are told, so one of them may start a new attempt at once.
        DropRewarded();
        OnRewardedFailed();
    }
    // A window can vanish without OnYes or OnNo, so its state is checked every frame.
    if (gdprOpen_ && (!gdprWindow_ || !gdprWindow_->shown())) OnGdprWindowGone();
    // The answer's notice may go without a hide (taken away with its scene).
    if (timeScaleHeld_ && !gdprOpen_ && !answerDialog_) RestoreTimeScale();
    // At most one interstitial exists at a time. It is requested once the interval has passed and
    // then waits, loaded, for OnSceneLoaded to show it.
    if (inited_ && !interstitial_ && now - lastInterstitialTime_ >= interval_ && now >= interstitialRetryAt_)
        RequestInterstitial();
}

// ---- EU check ----

engine::Coroutine AdsManager::CheckEu() {
    const std::string host = Settings::geolocationHost();
    engine::WebRequestOptions options = web_;
    options.allowPlainHttp = IsPlainHttp(host);
    engine::WebRequest request = engine::WebRequests::Get(host + "/json", options);
    // The request lives in the coroutine's frame, so the reference in the lambda stays valid
    // across the wait.
    co_await engine::WaitUntil{[&request] { return request.isDone(); }};

    std::string code;
    // A failed request or a reply without a text "countryCode" leaves the code empty, and the flow
    // goes on as for a country outside the list.
    if (request.error().empty()) {
        auto parsed = Json::Parse(request.text());
        const Json::Value* member = parsed && parsed.value.is_object() ? Json::Find(parsed.value, "countryCode") : nullptr;
        if (member && member->is_string()) code = member->get<std::string>();
    } else {
        Log::Info(kTag, "geolocation failed: {}", request.error());
    }
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    countryCode_ = code;
    euCountry_ = IsEuCountry(code);
    if (engine::Trace::enabled()) engine::Trace::Emit("geo", {{"country", countryCode_}, {"eu", euCountry_}});
    if (!euCountry_) {
        accessGdpr_ = true;
        InitAds();
        co_return;
    }
    // An answer from an earlier run is used as it stands; only a player without one gets the
    // question.
    if (auto answer = StoredAnswer()) {
        accessGdpr_ = *answer;
        InitAds();
        co_return;
    }
    WaitForConsentScene();
}

// Reacts to later scene loads only, so a suitable scene that is already open doesn't trigger the
// question by itself.
void AdsManager::WaitForConsentScene() {
    consentScene_ = ScenesManager::OnLoadComplete.Add([this] {
        if (!CanShowBannerIn(ScenesManager::currentScene())) return;
        // Disconnected first so that the question is asked once, not on each following scene.
        consentScene_.Disconnect();
        ChangeGDPR(false);
    });
}

// ---- remote configuration ----

bool AdsManager::ApplyIntervals(const Json::Value& config) {
    if (!config.is_object()) return false;
    if (auto v = IntervalMember(config, "interstitialFirstInterval")) firstInterval_ = *v;
    if (auto v = IntervalMember(config, "interstitialStartInterval")) startInterval_ = *v;
    if (auto v = IntervalMember(config, "interstitialRegularInterval")) regularInterval_ = *v;
    return true;
}

engine::Coroutine AdsManager::LoadConfig() {
    const char* source = "default";
    // The cache is applied before the request goes out, so its values serve while the reply is
    // pending and remain if it fails.
    if (auto cached = engine::Preferences::Current().Get(interstitialIntervalsKey)) {
        auto parsed = Json::Parse(*cached);
        if (parsed && ApplyIntervals(parsed.value))
            source = "cache";
        else
            Log::Warn(kTag, "the cached intervals are unreadable; ignored");
    }
    const std::string base = Settings::remoteConfigUrl();
    if (!base.empty()) {
        engine::WebRequestOptions options = web_;
        options.allowPlainHttp = IsPlainHttp(base);
        // The file name is appended directly, so the configured address has to end with its own
        // slash. The geolocation host differs: there the slash is added.
        engine::WebRequest request = engine::WebRequests::Get(base + "android.json", options);
        co_await engine::WaitUntil{[&request] { return request.isDone(); }};
        if (request.error().empty()) {
            std::string text = Unescape(request.text());
            auto parsed = Json::Parse(text);
            if (parsed && parsed.value.is_object()) {
                // The unescaped text is stored, so the next start can parse it without calling
                // Unescape. It is written only after it has parsed as an object, so a bad reply
                // can't replace a good cache.
                engine::Preferences::Current().SetString(interstitialIntervalsKey, text);
                ApplyIntervals(parsed.value);
                // Only a remote document restarts the running interval; cached values change the
                // three lengths but not interval_.
                interval_ = firstInterval_;
                source = "remote";
            } else {
                Log::Warn(kTag, "the remote configuration is not a JSON object; kept what we had");
            }
        } else {
            Log::Info(kTag, "remote configuration failed: {}", request.error());
        }
    }
    // Set on every outcome, failures included: it means that loading is over, not that it
    // succeeded.
    configLoaded_ = true;
    if (engine::Trace::enabled())
        engine::Trace::Emit("adsConfig", {{"source", source}, {"first", firstInterval_}, {"start", startInterval_},
                                          {"regular", regularInterval_}, {"interval", interval_}});
}

// ---- initialisation and banner ----

void AdsManager::InitAds() {
    // Reached from the country check and from the consent answer, so a second call must do
    // nothing; otherwise the scene handler and the banner would be set up twice.
    if (inited_) return;
    inited_ = true;
    // Starts the clock for the first interstitial, which would otherwise be measured from the
    // field's initial value.
    lastInterstitialTime_ = Now();
    sceneLoad_ = ScenesManager::OnLoadComplete.Add([this] { OnSceneLoaded(); });
    sdk_->Initialize(appId_);
    if (engine::Trace::enabled()) engine::Trace::Emit("ads", {{"phase", "init"}});
    CreateBanner();
}

void AdsManager::CreateBanner() {
    banner_ = sdk_->CreateBanner(bannerId_);
    if (!banner_) return;
    // Connected before Load, so a banner that loads at once is not missed.
    bannerEvents_ += banner_->OnAdLoaded.Add([this] { OnBannerLoaded(); });
    banner_->Load(MakeRequest());
}

void AdsManager::DestroyBanner() {
    // Remembered before the flags are cleared, so listeners hear of a hide only if the banner
    // counted as shown, and by then the state already says it is gone.
    bool wasShown = isBannerShown_;
    bannerEvents_.DisconnectAll();
    banner_.reset();
    isBannerLoaded_ = false;
    isBannerShown_ = false;
    if (wasShown) OnBannerHide();
}

void AdsManager::OnBannerLoaded() {
    bool first = !isBannerLoaded_;
    isBannerLoaded_ = true;
    // Marked as shown before the scene is checked, because HideBanner does nothing for a banner
    // not marked so.
    isBannerShown_ = true;
    if (!canShowBanner()) {
        HideBanner();
    } else if (first) {
        OnBannerShow();
    }
}

void AdsManager::ShowBanner() {
    AdsManager* self = instance();
    // Before the first load there is nothing to show; OnBannerLoaded takes care of the display
    // then.
    if (!self || !self->banner_ || !self->isBannerLoaded_ || self->isBannerShown_) return;
    self->banner_->Show();
    self->isBannerShown_ = true;
    OnBannerShow();
}

void AdsManager::HideBanner() {
    AdsManager* self = instance();
    if (!self || !self->banner_ || !self->isBannerLoaded_ || !self->isBannerShown_) return;
    self->isBannerShown_ = false;
    self->banner_->Hide();
    OnBannerHide();
}

void AdsManager::OnSceneLoaded() {
    if (canShowBanner()) {
        if (!isBannerShown_) ShowBanner();
    } else {
        HideBanner();
    }
    // Interstitials appear only here, at a scene change, never in the middle of a scene.
    if (interstitial_ && interstitial_->IsLoaded()) {
        // The first interval applies once; after the first display the regular one takes over,
        // counted from this moment.
        interval_ = regularInterval_;
        lastInterstitialTime_ = Now();
        interstitial_->Show();
    }
}

// ---- interstitial ----

void AdsManager::RequestInterstitial() {
    interstitial_ = sdk_->CreateInterstitial(interstitialId_);
    if (!interstitial_) {
        // Without this delay Update would try again on every frame, since interstitial_ is still
        // null and the interval has already passed.
        interstitialRetryAt_ = Now() + kInterstitialRetrySeconds;
        return;
    }
    // Listeners hear OnInterstitialShow when the ad has loaded; the display itself comes at the
    // next scene load.
    interstitialEvents_ += interstitial_->OnAdLoaded.Add([] { OnInterstitialShow(); });
    interstitialEvents_ += interstitial_->OnAdFailedToLoad.Add([this](const std::string&) {
        interstitialRetryAt_ = Now() + kInterstitialRetrySeconds;
        DropInterstitial();
    });
    interstitialEvents_ += interstitial_->OnAdClosed.Add([this] { DropInterstitial(); });
    interstitial_->Load(MakeRequest());
}

// Clearing the pointer is what lets Update request the next ad. It serves both failure and
// closing, so listeners get OnInterstitialHide in both cases.
void AdsManager::DropInterstitial() {
    interstitialEvents_.DisconnectAll();
    interstitial_.reset();
    OnInterstitialHide();
}

// ---- rewarded ----

void AdsManager::ShowRewarded() {
    AdsManager* self = instance();
    if (!self || !self->inited_) {
        // Nothing is requested; the caller hears of the failure next frame, as from the SDK.
        if (self)
            self->rewardedFailNextFrame_ = true;
        else
            OnRewardedFailed();
        return;
    }
    // A second call while one is running is ignored and raises no event of its own.
    if (self->rewardedRunning_) return;
    self->rewardedRunning_ = true;
    self->rewardedShown_ = false;
    self->rewardedStartedAt_ = Now();
    // The video belongs to the SDK, so ending an attempt only cuts the handlers. An answer that
    // comes after the timeout then reaches nobody.
    RewardedVideoAd& video = self->sdk_->rewardedVideo();
    self->rewardedEvents_ += video.OnAdLoaded.Add([self, &video] {
        // Set before Show, which ends the loading timeout watched by Update.
        self->rewardedShown_ = true;
        video.Show();
        OnRewardedShow();
    });
    self->rewardedEvents_ += video.OnAdFailedToLoad.Add([self](const std::string&) {
        self->DropRewarded();
        OnRewardedFailed();
    });
    self->rewardedEvents_ += video.OnAdRewarded.Add([self] {
        // A watched video pushes the next interstitial back by a full interval.
        self->lastInterstitialTime_ = Now();
        OnRewardedFinished();
    });
    self->rewardedEvents_ += video.OnAdClosed.Add([self] {
        self->DropRewarded();
        OnRewardedHide();
    });
    // Last, after all handlers are connected, so that an immediate answer is heard.
    video.Load(MakeRequest(), self->rewardedId_);
}

void AdsManager::DropRewarded() {
    rewardedEvents_.DisconnectAll();
    rewardedRunning_ = false;
    rewardedShown_ = false;
}

// ---- consent ----

void AdsManager::ChangeGDPR(bool fromSettings) {
    AdsManager* self = instance();
    // A second window would remember the paused time scale as the one to go back to.
    if (!self || self->gdprOpen_) return;
    auto* window = WindowsManager::ShowWindow<GDPRWindow>("GDPRWindow");
    if (!window) return;
    self->gdprWindow_ = window;
    self->gdprOpen_ = true;
    self->gdprFromSettings_ = fromSettings;
    self->gdprAnswered_ = false;
    window->openFromSettings = fromSettings;
    // The scale may still be held at zero by the notice of an earlier answer; saving it again
    // would make zero the value to restore.
    if (!self->timeScaleHeld_) {
        self->savedTimeScale_ = engine::Time::timeScale();
        self->timeScaleHeld_ = true;
    }
    engine::Time::SetTimeScale(0.0f);
    self->gdprEvents_ += window->OnYes.Add([self] { self->OnGdprAnswer(true); });
    self->gdprEvents_ += window->OnNo.Add([self] { self->OnGdprAnswer(false); });
}

// The order matters: gdprOpen_ is cleared so Update doesn't take the closing window for an
// unanswered one, and accessGdpr_ is set before any banner request reads it.
void AdsManager::OnGdprAnswer(bool yes) {
    gdprAnswered_ = true;
    consentScene_.Disconnect();  // answered (perhaps from the settings) before the first question
    gdprOpen_ = false;
    gdprEvents_.DisconnectAll();
    gdprWindow_ = nullptr;
    accessGdpr_ = yes;
    if (!engine::Preferences::Current().SetInt(gdprKey, yes ? 1 : 0)) Log::Error(kTag, "the consent answer was not stored");
    if (gdprFromSettings_ && inited_) {
        // A new banner, requested with the new answer; later loads read it anyway.
        DestroyBanner();
        CreateBanner();
    } else {
        // The first answer is what starts the ads; if they already run, this returns at once.
        InitAds();
    }
    auto* dialog = WindowsManager::ShowDialog<MessageDialog>("MessageDialog");
    // With no notice to wait for, the game has to resume here.
    if (!dialog) {
        RestoreTimeScale();
        return;
    }
    answerDialog_ = dialog;
    dialog->kind = MessageDialog::Kind::GDPR;
    dialog->SetMessage(Strings::Text(yes ? "GDPR_AnswerYes" : "GDPR_AnswerNo"));
    // The pause lasts through the notice and ends as it starts to hide. If it disappears without
    // that event, Update restores the time scale.
    gdprEvents_ += dialog->OnHideStart.Add([this](Window*) {
        gdprEvents_.DisconnectAll();
        RestoreTimeScale();
    });
}

void AdsManager::OnGdprWindowGone() {
    // Left without an answer: the back key or an outside press from the settings, the close
    // button, or a scene change that took every window away.
    gdprOpen_ = false;
    gdprEvents_.DisconnectAll();
    gdprWindow_ = nullptr;
    RestoreTimeScale();
    // Only an unanswered first question is armed again. When opened from the settings, the window
    // leaves the ads and the earlier consent as they were.
    if (!gdprFromSettings_ && !inited_) WaitForConsentScene();
}

void AdsManager::RestoreTimeScale() {
    // Several paths may end the same pause; the flag lets only the first restore the scale, so a
    // later call can't overwrite a value set since.
    if (!timeScaleHeld_) return;
    timeScaleHeld_ = false;
    engine::Time::SetTimeScale(savedTimeScale_);
}
