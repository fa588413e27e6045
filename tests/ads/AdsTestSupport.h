#pragma once
// A headless game for the ads tests: scenes that build nothing, the persistent scenes and
// windows managers from their templates, an in-memory preferences store, English texts and a
// loopback server playing the geolocation and remote-configuration services. The ads manager
// itself is made by Start(), after the test has set the server's answers, the configuration and
// the stored preferences. Frames run on a fixed 1/60 s step; while a web request is under way
// each frame also gives the server a moment, so answers arrive within a few frames.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "ads/AdsManager.h"
#include "ads/HouseAdsSdk.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/platform/InputState.h"
#include "engine/web/LoopbackServer.h"
#include "localization/Localizing.h"
#include "profile/Settings.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

namespace adstest {

// What the loopback services answer (changed by tests between runs).
struct ServiceAnswers {
    std::mutex lock;
    int geoStatus = 200;
    std::string geoBody = R"({"countryCode":"US"})";
    int geoDelayMs = 0;
    int configStatus = 200;
    std::string configBody = R"({"interstitialFirstInterval":180,"interstitialStartInterval":180,"interstitialRegularInterval":180})";
};

class AdsWorld {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    AdsWorld() {
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        Localizing::Init("en");
        for (const char* scene : {"Empty", "SplashScreen", "Intro", "Lobby", "EpisodesList", "Level", "LevelEditor"})
            engine.scenes().Register(scene, [] {});
        auto& s = server.server;
        s.Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            int delay;
            {
                std::lock_guard<std::mutex> g(answers.lock);
                res.status = answers.geoStatus;
                res.set_content(answers.geoBody, "application/json");
                delay = answers.geoDelayMs;
            }
            if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        });
        s.Get("/cfg/android.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> g(answers.lock);
            res.status = answers.configStatus;
            res.set_content(answers.configBody, "application/json");
        });
        server.Start();
        engine::Templates::Instantiate("Scenes/ScenesManager");
        engine::Templates::Instantiate("Scenes/WindowsManager");
        engine.web().SetPollWait(2);
        web.totalTimeoutMs = 1500;
        web.connectTimeoutMs = 1000;
    }
    ~AdsWorld() {
        engine::Time::SetTimeScale(1.0f);
        AdsManager::Configure({});
        Settings::ClearOverrides();
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }

    // The configuration the ads see: the loopback services plus `extra` members (JSON text
    // without braces, e.g. "\"houseAds\":{\"rewarded\":0}").
    std::string Config(const std::string& extra = "") const {
        std::string c = "{\"geolocationHost\":\"" + server.url() + "\",\"remoteConfigUrl\":\"" + server.url("/cfg/") +
                        "\",\"ads\":{\"appId\":\"app\",\"bannerId\":\"b\",\"interstitialId\":\"i\",\"rewardedId\":\"r\"}";
        if (!extra.empty()) c += "," + extra;
        return c + "}";
    }
    // Makes the ads manager (its start-up begins with its first enabling).
    void Start(const std::string& extraConfig = "") {
        Settings::SetOverrides(Config(extraConfig));
        AdsManager::Configure({nullptr, web});
        engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        Frames(1);
    }
    HouseAdsSdk* house() const { return dynamic_cast<HouseAdsSdk*>(AdsManager::sdk()); }
    int requests(HouseAdsSdk::Format f) const { return house() ? house()->requestCount(f) : 0; }
    int npaRequests(HouseAdsSdk::Format f) const { return house() ? house()->npaRequestCount(f) : 0; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            input.BeginFrame();
            engine.Tick(kStep);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10.0f) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kStep); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Both start-up requests have been answered (waiting on the wall clock: the services
    // answer in real time, however fast the frames run).
    bool Settled() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            if (AdsManager::configLoaded() && engine.web().activeCount() == 0) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Loads a scene through the scenes manager and waits until it is uncovered.
    bool LoadScene(const std::string& name) {
        ScenesManager::LoadScene(name, ScenesManager::currentScene().empty());
        return RunUntil([&] {
            return engine.scenes().activeScene() == name && !ScenesManager::instance()->coverShown() &&
                   !engine.scenes().hasPendingLoad();
        });
    }
    void PressBack() {
        input.BeginFrame();
        input.Key(engine::KeyCode::Escape, true);
        engine.Tick(kStep);
        input.BeginFrame();
        input.Key(engine::KeyCode::Escape, false);
        engine.Tick(kStep);
    }

    engine::Engine engine;
    engine::InputState input;
    ServiceAnswers answers;
    webtest::LoopbackServer server;
    engine::WebRequestOptions web;
};

}  // namespace adstest
