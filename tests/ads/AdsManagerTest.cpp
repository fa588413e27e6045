/*
 * Drives AdsManager and its house-ads backend from start-up to the last rewarded video. The first
 * tests call static rules directly; the rest build an AdsWorld, set the answers of its local
 * server, call Start, wait for Settled and then load scenes and let simulated time pass. The order
 * matters: stored preferences and server answers must be in place before Start, because start-up
 * decides from them whether consent is asked and which intervals apply. Results are read back from
 * AdsManager's static state, the request counters, the time scale and the preferences. The consent
 * and show fixtures inherit AdsWorld, so their tests call its helpers unqualified.
 */
#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/AdsTestSupport.h"
#include "ads/GDPRWindow.h"
#include "ads/HouseAdView.h"
#include "ads/HouseBannerAd.h"
#include "camera/LayoutRectAdjuster.h"
#include "camera/RunnerCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "localization/Strings.h"
#include "ads/HouseAdsConfig.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "engine/platform/UrlOpener.h"
#include "ui/MessageDialog.h"

namespace {

using adstest::AdsWorld;
using Format = HouseAdsSdk::Format;

// Invokes the button's OnClick directly, with no pointer or hit test, so it says nothing about
// whether the button could be reached on screen. A failed ASSERT leaves only this helper: the test
// is marked as failed, but the caller carries on with its next line.
void Press(engine::GameObject* root, const char* path) {
    ASSERT_NE(root, nullptr);
    engine::GameObject* o = root->Find(path);
    ASSERT_NE(o, nullptr) << path;
    auto* b = o->GetComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->OnClick.Invoke();
}

// ---- rules ----

TEST(AdsRulesTest, EeaCodesMatchUpperCased) {
    // IS, LI and NO are in the EEA but not in the EU, and GB is accepted as well; mixed case shows
    // that the comparison ignores it.
    for (const char* code : {"DE", "de", "Fr", "GB", "IS", "LI", "NO", "se"}) EXPECT_TRUE(AdsManager::IsEuCountry(code)) << code;
    // "DEU" and "EU" guard against prefix or loose matching: only a full two-letter country code
    // may count.
    for (const char* code : {"US", "CH", "RU", "", "DEU", "EU"}) EXPECT_FALSE(AdsManager::IsEuCountry(code)) << code;
}

TEST(AdsRulesTest, BannerScenesAndHeights) {
    // Game play, the editor and the two opening scenes stay free of banners; the next loop holds
    // the menu scenes, one of which also triggers the consent question in later tests.
    for (const char* scene : {"SplashScreen", "Intro", "Level", "LevelEditor"}) EXPECT_FALSE(AdsManager::CanShowBannerIn(scene));
    for (const char* scene : {"Lobby", "EpisodesList", "EpisodeLevels", "LevelsList", "About", "Quorvex"})
        EXPECT_TRUE(AdsManager::CanShowBannerIn(scene));
    // `pixels` is the banner's height on the device, `canvas` the same height in the units the UI
    // is laid out in.
    struct Case {
        int w, h, pixels, canvas;
    };
    // The numbers fit a 1080x1920 reference: pixels grow with the width, and the canvas height
    // divides them by the smaller of the two scales. For 1536x2048 the scales are 1.422 and 1.067,
    // so 150 becomes 213 pixels, and 213 / 1.067 rounds to 200. For 1080x2340 the smaller scale is
    // 1, hence 150 both times.
    const Case cases[] = {{1080, 1920, 150, 150}, {1080, 2340, 150, 150}, {540, 960, 75, 150}, {1536, 2048, 213, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(HouseAdsSdk::BannerPixels(c.w, c.h), c.pixels);
        EXPECT_EQ(AdsManager::BannerHeightFor(HouseAdsSdk::BannerPixels(c.w, c.h), c.w, c.h), c.canvas);
    }
    // No banner means no reserved space, whatever the screen size.
    EXPECT_EQ(AdsManager::BannerHeightFor(0, 1080, 1920), 0);
}

TEST(AdsRulesTest, UnescapingFollowsItsOrder) {
    // Three things happen here: the enclosing quotes go, the two-character sequence backslash-n is
    // deleted rather than turned into a line break, and backslash-quote becomes a plain quote. The
    // two spaces after the first pair survive.
    EXPECT_EQ(AdsManager::Unescape(R"("{\n  \"interstitialFirstInterval\": 60\n}")"), R"({  "interstitialFirstInterval": 60})");
    // Text that was never escaped must pass through unchanged, since the remote file may come in
    // either form.
    EXPECT_EQ(AdsManager::Unescape(R"({"a":1})"), R"({"a":1})");
    // Backslash-n pairs go first, so a backslash before them is kept for the quote rule.
    EXPECT_EQ(AdsManager::Unescape(R"(\\n\")"), R"(\")");
}

TEST(AdsRulesTest, HouseAdFillsAreClampedAndLogged) {
    std::vector<std::string> logged;
    // The sink is global and captures `logged` by reference, so it has to be removed before that
    // vector goes out of scope; only warnings and worse are collected.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view message) {
        if (level >= engine::LogLevel::Warning) logged.emplace_back(message);
    });
    auto parse = [](const char* text) { return engine::Json::Parse(text).value; };
    // 1.5 is clamped to 1, -2 to 0, and the text "lots" falls back to the default of 1. Those are
    // the three warnings counted below; the valid seed adds none.
    HouseAdsConfig c = HouseAdsConfig::From(parse(R"({"appId":"a","bannerId":"b"})"),
                                            parse(R"({"banner":1.5,"interstitial":-2,"rewarded":"lots","seed":9})"));
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(c.appId, "a");
    EXPECT_EQ(c.bannerId, "b");
    EXPECT_DOUBLE_EQ(c.bannerFill, 1.0);
    EXPECT_DOUBLE_EQ(c.interstitialFill, 0.0);
    EXPECT_DOUBLE_EQ(c.rewardedFill, 1.0);
    EXPECT_EQ(c.seed, 9u);
    EXPECT_EQ(logged.size(), 3u);
    // A fraction inside 0..1 is kept as it is, and a missing one means a fill of 1, so an empty
    // configuration serves ads.
    HouseAdsConfig plain = HouseAdsConfig::From(parse("{}"), parse(R"({"rewarded":0.25})"));
    EXPECT_DOUBLE_EQ(plain.rewardedFill, 0.25);
    EXPECT_DOUBLE_EQ(plain.bannerFill, 1.0);
}

// ---- start-up ----

TEST(AdsGeolocationTest, AnswersDecideTheEuCheck) {
    // `refused` replaces the server by a port nobody listens on; `code` and `eu` are what
    // AdsManager must report after start-up.
    struct Case {
        const char* name;
        int status;
        std::string body;
        int delayMs;
        bool refused;
        const char* code;
        bool eu;
    };
    // Only a prompt, well-formed answer with status 200 and a text code counts; whatever else
    // arrives is treated as outside the EU. The 100 KiB body is valid JSON with a good code, so it
    // is its size that rules it out, and the 2500 ms answer is correct but comes after the lookup
    // has given up.
    const Case cases[] = {
        {"DE", 200, R"({"countryCode":"DE"})", 0, false, "DE", true},
        {"lower case", 200, R"({"status":"success","countryCode":"de"})", 0, false, "DE", true},
        {"US", 200, R"({"countryCode":"US"})", 0, false, "US", false},
        {"empty", 200, "", 0, false, "", false},
        {"server error", 500, R"({"countryCode":"DE"})", 0, false, "", false},
        {"HTML", 200, "<html><body>DE</body></html>", 0, false, "", false},
        {"code not a text", 200, R"({"countryCode":49})", 0, false, "", false},
        {"not an object", 200, R"(["DE"])", 0, false, "", false},
        {"100 KiB", 200, R"({"countryCode":"DE","pad":")" + std::string(100 * 1024, 'x') + "\"}", 0, false, "", false},
        {"too slow", 200, R"({"countryCode":"DE"})", 2500, false, "", false},
        {"refused", 200, "", 0, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop, so that one case's world is torn down before the next one starts.
        AdsWorld w;
        w.answers.geoStatus = c.status;
        w.answers.geoBody = c.body;
        w.answers.geoDelayMs = c.delayMs;
        std::string extra;
        // `extra` is raw JSON text, a member spliced into the settings, which is why its quotes
        // are escaped by hand.
        if (c.refused)
            extra = "\"geolocationHost\":\"http://127.0.0.1:" + std::to_string(webtest::LoopbackServer::ClosedPort()) + "\"";
        w.Start(extra);
        ASSERT_TRUE(w.Settled());
        EXPECT_EQ(AdsManager::countryCode(), c.code);
        EXPECT_EQ(AdsManager::euCountry(), c.eu);
        // Outside the EU the ads start at once, personalised; inside they wait for an answer.
        EXPECT_EQ(AdsManager::inited(), !c.eu);
        // Access is true even inside the EU before anyone has answered; it is `inited` that holds
        // the requests back, not this flag.
        EXPECT_TRUE(AdsManager::accessGdpr());
        EXPECT_EQ(w.requests(Format::Banner), c.eu ? 0 : 1);
    }
}

TEST(AdsGeolocationTest, PlainHttpOnlyWhenTheSettingSaysSo) {
    AdsWorld w;
    w.answers.geoBody = R"({"countryCode":"DE"})";
    // The same loopback service named without a scheme is taken as HTTPS, which it does not speak.
    std::string host = w.server.url();
    w.Start("\"geolocationHost\":\"https://" + host.substr(7) + "\"");
    ASSERT_TRUE(w.Settled());
    // The body would have said DE, so false here proves that the answer never got through and that
    // no fallback to plain HTTP took place.
    EXPECT_FALSE(AdsManager::euCountry());
}

TEST(AdsConfigTest, RemoteIntervalsAndTheirCache) {
    // `cached` is what an earlier run left in the preferences, `interval` the one in force right
    // after start-up, and `cachedAfter` the text expected in the preferences at the end.
    struct Case {
        const char* name;
        const char* cached;  // nullptr: nothing stored
        int status;
        std::string body;
        bool unreachable;
        int first, start, regular, interval;
        const char* cachedAfter;  // nullptr: as before
    };
    // In a raw string the backslashes stay literal, so the server sends a quoted, escaped text
    // that has to be unescaped before it parses as an object.
    const std::string escaped = R"("{\n\"interstitialFirstInterval\":60,\n\"interstitialStartInterval\":90,\n\"interstitialRegularInterval\":120\n}")";
    // Values are taken member by member: remote if valid, else cached, else 180. In "missing
    // member" the first interval is 30 from the remote text, the regular one 100 from the cache,
    // and the start one 180. The stored text is replaced rather than merged, so that 100 is not in
    // the new cache. Zero is valid, while -5 and the text "60" are not. When no usable object
    // arrives, the cache keeps its old text and the interval in force stays at 180, even where the
    // cached first interval is 45.
    const Case cases[] = {
        {"escaped", nullptr, 200, escaped, false, 60, 90, 120, 60,
         R"({"interstitialFirstInterval":60,"interstitialStartInterval":90,"interstitialRegularInterval":120})"},
        {"missing member", R"({"interstitialRegularInterval":100})", 200, R"({"interstitialFirstInterval":30})", false, 30, 180, 100, 30,
         R"({"interstitialFirstInterval":30})"},
        {"bad members keep their values", nullptr, 200,
         R"({"interstitialFirstInterval":-5,"interstitialStartInterval":"60","interstitialRegularInterval":0})", false, 180, 180, 0, 180,
         R"({"interstitialFirstInterval":-5,"interstitialStartInterval":"60","interstitialRegularInterval":0})"},
        {"garbage", R"({"interstitialFirstInterval":45})", 200, "<html>oops</html>", false, 45, 180, 180, 180, nullptr},
        {"not an object", R"({"interstitialFirstInterval":45})", 200, "[1,2]", false, 45, 180, 180, 180, nullptr},
        {"server error", R"({"interstitialFirstInterval":45})", 503, R"({"interstitialFirstInterval":10})", false, 45, 180, 180, 180,
         nullptr},
        {"unreachable", R"({"interstitialFirstInterval":45,"interstitialRegularInterval":70})", 200, "", true, 45, 180, 70, 180, nullptr},
        {"unreadable cache", "{oops", 200, R"({"interstitialRegularInterval":90})", false, 180, 180, 90, 180,
         R"({"interstitialRegularInterval":90})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        // Must be written before Start, so that start-up finds it as if an earlier run had saved
        // it.
        if (c.cached) engine::Preferences::Current().SetString(AdsManager::interstitialIntervalsKey, c.cached);
        w.answers.configStatus = c.status;
        w.answers.configBody = c.body;
        std::string extra;
        if (c.unreachable)
            extra = "\"remoteConfigUrl\":\"http://127.0.0.1:" + std::to_string(webtest::LoopbackServer::ClosedPort()) + "/cfg/\"";
        w.Start(extra);
        ASSERT_TRUE(w.Settled());
        EXPECT_EQ(AdsManager::interstitialFirstInterval(), c.first);
        EXPECT_EQ(AdsManager::interstitialStartInterval(), c.start);
        EXPECT_EQ(AdsManager::interstitialRegularInterval(), c.regular);
        EXPECT_EQ(AdsManager::interstitialInterval(), c.interval);
        std::string stored = engine::Preferences::Current().GetString(AdsManager::interstitialIntervalsKey);
        // Without an expected new text the old one must still be there, which shows that a failed
        // download does not overwrite a good cache.
        EXPECT_EQ(stored, c.cachedAfter ? c.cachedAfter : (c.cached ? c.cached : ""));
    }
}

// ---- consent ----

class AdsConsentTest : public ::testing::Test, public AdsWorld {
protected:
    // Sets the country first, since Start sends the lookup. The ASSERT ends only this helper, so a
    // test goes on after a failed start.
    void StartInEu(const std::string& extra = "") {
        answers.geoBody = R"({"countryCode":"DE"})";
        Start(extra);
        ASSERT_TRUE(Settled());
    }
    // Asks the manager anew at each call instead of keeping a pointer, because the window is
    // destroyed when it closes; with no window, Press fails on the null root.
    engine::GameObject* gdpr() const {
        GDPRWindow* g = AdsManager::gdprWindow();
        return g ? g->gameObject() : nullptr;
    }
    // Gives the show animation up to three seconds; a null window makes it time out and return
    // false.
    bool WaitShown(Window* w) { return RunUntil([w] { return w && w->showComplete(); }, 3.0f); }
};

// Follows one answer through the whole chain: the question, the stored "0", the notice, and the
// requests that come after it. The time scale must stay at 0 from the question through the notice,
// and be released only when the notice is dismissed.
TEST_F(AdsConsentTest, FirstLaunchAsksAtTheFirstMenuSceneAndNoTurnsEveryRequestNonPersonalised) {
    StartInEu();
    ASSERT_TRUE(LoadScene("SplashScreen"));
    ASSERT_TRUE(LoadScene("Intro"));
    ASSERT_TRUE(LoadScene("Level"));
    // Splash, intro and level scenes must not interrupt the player with the question, and no ad
    // may be requested before it is answered.
    EXPECT_EQ(AdsManager::gdprWindow(), nullptr);
    EXPECT_EQ(requests(Format::Banner) + requests(Format::Interstitial), 0);

    ASSERT_TRUE(LoadScene("Lobby"));
    GDPRWindow* window = AdsManager::gdprWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The time scale is 0 here, so the show animation must not depend on scaled time, or this wait
    // would run out.
    ASSERT_TRUE(WaitShown(window));
    EXPECT_FALSE(window->closeButton->activeSelf());
    // It must be answered: the back key and presses beside it do nothing.
    PressBack();
    Press(window->gameObject(), "Background");
    Frames(2);
    EXPECT_TRUE(window->shown());
    // 200 seconds outlast the default interval of 180 and several one-minute banner refreshes, so
    // a timer that ignored the missing consent would show up.
    Seconds(200);  // nothing is requested while it waits
    EXPECT_EQ(requests(Format::Banner) + requests(Format::Interstitial), 0);

    Press(window->gameObject(), "Panel/NoButton");
    EXPECT_FALSE(AdsManager::accessGdpr());
    EXPECT_EQ(engine::Preferences::Current().GetString(AdsManager::gdprKey), "0");
    // The answer itself starts the ads; they do not wait for the notice to be closed.
    EXPECT_TRUE(AdsManager::inited());
    auto* dialog = dynamic_cast<MessageDialog*>(WindowsManager::GetOpenedWindow("MessageDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->kind, MessageDialog::Kind::GDPR);
    ASSERT_TRUE(dialog->message);
    EXPECT_EQ(dialog->message->text, Strings::Text("GDPR_AnswerNo"));
    // The question has been answered but its notice is now open, so the pause must carry over
    // without a gap.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(WaitShown(dialog));
    Press(dialog->gameObject(), "Panel/OkButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // back as the notice starts hiding

    // From now on every request, banner refreshes included, asks for non-personalised ads.
    Seconds(200);
    LoadScene("EpisodesList");
    AdsManager::ShowRewarded();
    Seconds(3);
    // A request at the start and one a minute give at least three in 200 seconds; the lower bound
    // leaves room for timing.
    EXPECT_GE(requests(Format::Banner), 3);
    EXPECT_GE(requests(Format::Interstitial), 1);
    EXPECT_EQ(requests(Format::Rewarded), 1);
    // Comparing the two counters covers the automatic refreshes too. It means something only
    // because the lines above make sure the totals are not zero.
    for (Format f : {Format::Banner, Format::Interstitial, Format::Rewarded}) EXPECT_EQ(npaRequests(f), requests(f));
}

TEST(AdsStoredConsentTest, AStoredAnswerAsksNothingAndABrokenOneCountsAsNone) {
    struct Case {
        const char* stored;
        bool asked;
        bool access;
    };
    // Only "1" and "0" count as answers. A text such as "yes" leads to the question again, with
    // access at its default of true until it is answered.
    const Case cases[] = {{"1", false, true}, {"0", false, false}, {"yes", true, true}, {"", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        AdsWorld w;
        engine::Preferences::Current().SetString(AdsManager::gdprKey, c.stored);
        w.answers.geoBody = R"({"countryCode":"FR"})";
        w.Start();
        ASSERT_TRUE(w.Settled());
        ASSERT_TRUE(w.LoadScene("Lobby"));
        EXPECT_EQ(AdsManager::gdprWindow() != nullptr, c.asked);
        EXPECT_EQ(AdsManager::inited(), !c.asked);
        EXPECT_EQ(AdsManager::accessGdpr(), c.access);
    }
}

TEST_F(AdsConsentTest, FromTheSettingsItCanBeLeftAndEveryWayOutRestoresTheTimeScale) {
    engine::Preferences::Current().SetString(AdsManager::gdprKey, "1");
    StartInEu();
    ASSERT_TRUE(LoadScene("Lobby"));
    ASSERT_TRUE(RunUntil([] { return AdsManager::isBannerShown(); }));
    // 0.5 differs from both 0 and 1, so a window that merely reset the scale to 1 instead of
    // restoring it would be caught.
    engine::Time::SetTimeScale(0.5f);

    for (const char* exit : {"back", "close button", "scene change"}) {
        SCOPED_TRACE(exit);
        // Unlike the first question, a window opened this way has a close button and obeys the
        // back key.
        AdsManager::ChangeGDPR(true);
        GDPRWindow* window = AdsManager::gdprWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitShown(window));
        EXPECT_TRUE(window->closeButton->activeSelf());
        // A second call while it is open would remember the paused time scale.
        AdsManager::ChangeGDPR(true);
        // The same window must come back: had the second call stored the scale again, it would
        // have stored 0 and leaving would keep the game frozen.
        EXPECT_EQ(AdsManager::gdprWindow(), window);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        const std::string way = exit;
        if (way == "back") {
            PressBack();
        } else if (way == "close button") {
            Press(window->gameObject(), "Panel/CloseButton");
        } else {
            ASSERT_TRUE(LoadScene("EpisodesList"));
        }
        Frames(2);
        EXPECT_EQ(AdsManager::gdprWindow(), nullptr);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
        // Leaving without an answer must not touch the stored one.
        EXPECT_EQ(engine::Preferences::Current().GetString(AdsManager::gdprKey), "1");
    }

    // Answering No from the settings asks for a new banner at once, non-personalised.
    int before = requests(Format::Banner);
    int hides = 0;
    // The handler writes to the local `hides`; the scoped connection removes it from the static
    // list when the test ends.
    engine::ScopedConnection hide = AdsManager::OnBannerHide.Add([&] { ++hides; });
    AdsManager::ChangeGDPR(true);
    ASSERT_TRUE(WaitShown(AdsManager::gdprWindow()));
    Press(gdpr(), "Panel/NoButton");
    EXPECT_EQ(hides, 1);  // the old banner went away
    EXPECT_FALSE(AdsManager::isBannerLoaded());
    // No frame runs between the press and this check, so the request has to go out within the
    // click itself.
    EXPECT_EQ(requests(Format::Banner), before + 1);
    // Exactly one, since the requests before it were made under the stored "1".
    EXPECT_EQ(npaRequests(Format::Banner), 1);
    ASSERT_TRUE(RunUntil([] { return AdsManager::isBannerShown(); }));
}

TEST_F(AdsConsentTest, TheLinkOpensTheInformationPageAndAnswersNothing) {
    StartInEu("\"gdprInfoUrl\":\"https://www.tiberon.example/privacy/ads\"");
    ASSERT_TRUE(LoadScene("Lobby"));
    ASSERT_TRUE(WaitShown(AdsManager::gdprWindow()));
    std::vector<std::string> lines;
    // Keeps the test from starting a real browser; the trace line is the evidence that the page
    // would have been opened. The switch is global, so it is turned on again below.
    engine::platform::UrlOpener::SetBrowserEnabled(false);
    // The trace callback refers to the local `lines`, so it must be disabled before the test
    // returns.
    engine::Trace::Enable([&](std::string_view line) { lines.emplace_back(line); });
    Press(gdpr(), "Panel/LearnMoreButton");
    engine::Trace::Disable();
    engine::platform::UrlOpener::SetBrowserEnabled(true);
    bool opened = false;
    for (const auto& l : lines) opened |= l.find(R"("event":"url","url":"https://www.tiberon.example/privacy/ads")") != std::string::npos;
    EXPECT_TRUE(opened);
    // Reading about the choice is not choosing: the window stays open and the ads stay stopped.
    EXPECT_NE(AdsManager::gdprWindow(), nullptr);
    EXPECT_FALSE(AdsManager::inited());
}

TEST_F(AdsConsentTest, AFirstQuestionTakenAwayByASceneChangeIsAskedAgainAtTheNextMenuScene) {
    StartInEu();
    ASSERT_TRUE(LoadScene("Lobby"));
    ASSERT_NE(AdsManager::gdprWindow(), nullptr);
    // The scene change takes the window away unanswered, so nothing is stored and the question
    // stays due. The time scale has to return to 1, or the level would start frozen.
    ASSERT_TRUE(LoadScene("Level"));
    EXPECT_EQ(AdsManager::gdprWindow(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(LoadScene("EpisodesList"));
    ASSERT_NE(AdsManager::gdprWindow(), nullptr);
    EXPECT_FALSE(AdsManager::inited());
}

TEST_F(AdsConsentTest, AnsweringFromTheSettingsBeforeTheAdsStartStartsThem) {
    StartInEu();
    // Intro is not a menu scene, so the first question has not been asked and the ads have not
    // started when the settings open it.
    ASSERT_TRUE(LoadScene("Intro"));
    AdsManager::ChangeGDPR(true);
    ASSERT_TRUE(WaitShown(AdsManager::gdprWindow()));
    Press(gdpr(), "Panel/YesButton");
    EXPECT_TRUE(AdsManager::inited());
    EXPECT_EQ(engine::Preferences::Current().GetString(AdsManager::gdprKey), "1");
    // The banner is requested although Intro may not show one: loading and showing are decided
    // separately.
    EXPECT_EQ(requests(Format::Banner), 1);
    EXPECT_EQ(npaRequests(Format::Banner), 0);
}

// ---- banner, interstitial, rewarded ----

class AdsShowTest : public ::testing::Test, public AdsWorld {
protected:
    // Outside the EU, with these intervals from the remote file.
    void StartWith(const std::string& intervals, const std::string& extra = "") {
        // The intervals must be set before Start, which downloads them; the final scene is one
        // that may show a banner.
        answers.configBody = intervals;
        Start(extra);
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(LoadScene("Lobby"));
    }
    // Finds the interstitial or rewarded view under the "HouseAds" root and skips the banner,
    // which uses the same component. The destroyed check matters because a closed view can still
    // be listed among the children.
    HouseAdView* fullScreenView() const {
        engine::GameObject* host = engine.FindRoot("HouseAds");
        if (!host) return nullptr;
        for (HouseAdView* v : host->GetComponentsInChildren<HouseAdView>())
            if (v->fullScreen && !v->gameObject()->isDestroyed()) return v;
        return nullptr;
    }
};

TEST_F(AdsShowTest, TheBannerShowsInMenuScenesOnly) {
    int shows = 0, hides = 0;
    // Connected before StartWith, so that the very first show is counted too.
    engine::ScopedConnection s = AdsManager::OnBannerShow.Add([&] { ++shows; });
    engine::ScopedConnection h = AdsManager::OnBannerHide.Add([&] { ++hides; });
    StartWith("{}");
    ASSERT_TRUE(RunUntil([] { return AdsManager::isBannerShown(); }, 3.0f));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(AdsManager::bannerHeight(), 150);
    ASSERT_TRUE(LoadScene("Level"));
    EXPECT_FALSE(AdsManager::isBannerShown());
    // Hiding keeps the loaded banner, which is why the next menu scene can show it at once,
    // without a wait.
    EXPECT_TRUE(AdsManager::isBannerLoaded());
    EXPECT_EQ(hides, 1);
    ASSERT_TRUE(LoadScene("EpisodesList"));
    EXPECT_TRUE(AdsManager::isBannerShown());
    EXPECT_EQ(shows, 2);
    // A panel that keeps clear of the banner follows it from its first enabling.
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    // The panel has to outlive the scene loads below to show that it follows the banner back and
    // forth.
    panel->DontDestroyOnLoad();
    auto* rect = panel->AddComponent<engine::RectTransform>();
    panel->AddComponent<LayoutRectAdjuster>();
    Frames(1);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 150.0f);
    ASSERT_TRUE(LoadScene("Level"));
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 0.0f);
    ASSERT_TRUE(LoadScene("Lobby"));
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 150.0f);
    // The runner camera takes the banner into its framing the same way.
    engine::GameObject* cam = engine::GameObject::Create("RunnerCamera");
    cam->DontDestroyOnLoad();
    cam->AddComponent<engine::Camera>();
    auto* runner = cam->AddComponent<RunnerCamera>();
    Frames(1);
    // The camera keeps the height divided by its canvas scale, so the 150 canvas units are
    // converted before comparing.
    EXPECT_FLOAT_EQ(runner->bannerHeight, 150.0f / runner->canvasScale);
    ASSERT_TRUE(LoadScene("Level"));
    EXPECT_FLOAT_EQ(runner->bannerHeight, 0.0f);
    ASSERT_TRUE(LoadScene("Lobby"));
    // A refresh every minute, with the same request.
    int before = requests(Format::Banner);
    // One second over the refresh period: long enough for one refresh and too short for a second.
    Seconds(61);
    EXPECT_EQ(requests(Format::Banner), before + 1);
}

TEST_F(AdsShowTest, AnInterstitialComesAfterItsIntervalAndOnlyAtASceneLoad) {
    StartWith(R"({"interstitialFirstInterval":30,"interstitialRegularInterval":100})");
    int ready = 0, gone = 0;
    engine::ScopedConnection r = AdsManager::OnInterstitialShow.Add([&] { ++ready; });
    engine::ScopedConnection g = AdsManager::OnInterstitialHide.Add([&] { ++gone; });
    // 25 seconds fall short of the first interval of 30; the 8 that follow bring the total past
    // it.
    Seconds(25);
    EXPECT_EQ(requests(Format::Interstitial), 0);
    Seconds(8);
    EXPECT_EQ(requests(Format::Interstitial), 1);
    // This event fires when the ad has loaded, not when it appears: there is still no full-screen
    // view thirty seconds later.
    EXPECT_EQ(ready, 1);
    Seconds(30);  // loaded, but never shown in the middle of a scene
    EXPECT_EQ(fullScreenView(), nullptr);

    ASSERT_TRUE(LoadScene("EpisodesList"));
    HouseAdView* view = fullScreenView();
    ASSERT_NE(view, nullptr);
    // Showing the ad replaces the first interval of 30 by the regular one.
    EXPECT_EQ(AdsManager::interstitialInterval(), 100);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(view->closeShown());
    PressBack();  // nothing to close with yet
    EXPECT_NE(fullScreenView(), nullptr);
    // The close button has to appear within five seconds even though the time scale is 0, so its
    // countdown cannot use scaled time.
    Seconds(5);
    ASSERT_TRUE(view->closeShown());
    PressBack();
    Frames(1);
    EXPECT_EQ(fullScreenView(), nullptr);
    EXPECT_EQ(gone, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The next one is asked for the regular interval after the last was shown.
    Seconds(90);
    // About 5 seconds on screen plus 90 make 95, still under 100; another 12 make 107 and let the
    // second request out.
    EXPECT_EQ(requests(Format::Interstitial), 1);
    Seconds(12);
    EXPECT_EQ(requests(Format::Interstitial), 2);
}

TEST_F(AdsShowTest, AFailedInterstitialWaitsAMinuteBeforeTheNextRequest) {
    // Both intervals are 0 and the fill is 0, so each request fails and only the wait after a
    // failure holds the next one back. The checks fall at 5, 55 and 65 seconds, on both sides of
    // the minute.
    StartWith(R"({"interstitialFirstInterval":0,"interstitialRegularInterval":0})", "\"houseAds\":{\"interstitial\":0}");
    Seconds(5);
    EXPECT_EQ(requests(Format::Interstitial), 1);
    Seconds(50);
    EXPECT_EQ(requests(Format::Interstitial), 1);
    Seconds(10);
    EXPECT_EQ(requests(Format::Interstitial), 2);
}

TEST_F(AdsShowTest, RewardedVideos) {
    // A first interval of 1000 seconds keeps interstitials out, so the full-screen view found
    // below can only be the rewarded one.
    StartWith(R"({"interstitialFirstInterval":1000})");
    int failed = 0, shown = 0, finished = 0, hidden = 0;
    engine::ConnectionGroup c;
    c += AdsManager::OnRewardedFailed.Add([&] { ++failed; });
    c += AdsManager::OnRewardedShow.Add([&] { ++shown; });
    c += AdsManager::OnRewardedFinished.Add([&] { ++finished; });
    c += AdsManager::OnRewardedHide.Add([&] { ++hidden; });

    // Watched to the end: the reward, then the close; the interstitial clock starts again.
    AdsManager::ShowRewarded();
    AdsManager::ShowRewarded();  // ignored while the first runs
    ASSERT_TRUE(RunUntil([&] { return shown == 1; }, 3.0f));
    EXPECT_EQ(requests(Format::Rewarded), 1);
    HouseAdView* view = fullScreenView();
    ASSERT_NE(view, nullptr);
    // A rewarded video can be closed from the start, unlike an interstitial; closing early costs
    // the reward instead.
    EXPECT_TRUE(view->closeShown());
    Seconds(15.2f);
    EXPECT_EQ(finished, 1);
    // The tolerance of 0.3 seconds shows that the clock is reset when the video finishes; a reset
    // at its start would be some 15 seconds off.
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), engine::Time::unscaledTime(), 0.3);
    Press(view->gameObject(), "AdCloseButton");
    Frames(1);
    EXPECT_EQ(hidden, 1);

    // Closed early: no reward.
    AdsManager::ShowRewarded();
    ASSERT_TRUE(RunUntil([&] { return shown == 2; }, 3.0f));
    Seconds(5);
    PressBack();
    Frames(1);
    // Still 1 from the first video: closing after five seconds raises the hide event alone,
    // neither a reward nor a failure.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(failed, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(AdsShowTest, RewardedVideosThatCannotComeFailOnce) {
    // No fill.
    StartWith("{}", "\"houseAds\":{\"rewarded\":0}");
    int failed = 0, shown = 0;
    engine::ScopedConnection f = AdsManager::OnRewardedFailed.Add([&] { ++failed; });
    engine::ScopedConnection s = AdsManager::OnRewardedShow.Add([&] { ++shown; });
    AdsManager::ShowRewarded();
    ASSERT_TRUE(RunUntil([&] { return failed == 1; }, 3.0f));
    // Outlasts the twenty-second load time-out, which would otherwise report the same request as
    // failed a second time.
    Seconds(25);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(shown, 0);
}

TEST(AdsRewardedBeforeStartTest, AskingBeforeTheAdsStartRequestsNothingAndFailsNextFrame) {
    AdsWorld w;
    w.answers.geoBody = R"({"countryCode":"DE"})";
    w.Start();
    ASSERT_TRUE(w.Settled());
    ASSERT_FALSE(AdsManager::inited());
    int failed = 0;
    engine::ScopedConnection f = AdsManager::OnRewardedFailed.Add([&] { ++failed; });
    AdsManager::ShowRewarded();
    // The failure is not raised inside the call, so a caller can finish its own set-up before its
    // handler runs.
    EXPECT_EQ(failed, 0);
    w.Frames(1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(w.requests(Format::Rewarded), 0);
}

TEST(AdsRewardedTimeoutTest, ALoadUnansweredForTwentySecondsFails) {
    // A unit the house ads do not serve still answers (with a failure); an SDK that never
    // answers is the one the time-out is for, so a load is made to hang by a huge delay.
    AdsWorld w;
    w.Start();
    ASSERT_TRUE(w.Settled());
    int failed = 0;
    engine::ScopedConnection f = AdsManager::OnRewardedFailed.Add([&] { ++failed; });
    // Stop the house host from answering at all: its object goes, the SDK's answers with it.
    engine::GameObject::Destroy(w.engine.FindRoot("HouseAds"));
    // Lets the destruction take effect before the request is made.
    w.Frames(1);
    AdsManager::ShowRewarded();
    // 19.5 seconds stay just under the limit of 20, and one more second passes it.
    w.Seconds(19.5f);
    EXPECT_EQ(failed, 0);
    w.Seconds(1);
    EXPECT_EQ(failed, 1);
    AdsManager::ShowRewarded();  // a new request may go out again
    w.Seconds(21);
    // Had the first time-out left the request marked as running, the second call would have been
    // ignored and the count would stay at 1.
    EXPECT_EQ(failed, 2);
}

}  // namespace
