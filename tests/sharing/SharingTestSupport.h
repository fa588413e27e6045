#pragma once
// Shared pieces of the sharing-client tests: a running engine with the client on its object,
// the client pointed at a loopback address, and frames stepped until the answers are in.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "profile/Profile.h"
#include "profile/Settings.h"
#include "sharing/SharedLevels.h"

namespace sharingtest {

inline const std::string kKey = "0123456789abcdef0123456789abcdef";

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        setenv("TIBERON_SHARING_KEY", kKey.c_str(), 1);
    }
    void TearDown() override {
        if (client) engine::GameObject::Destroy(client->gameObject());
        engine.Tick(1.0f / 60.0f);
        Profile::SetSharingLink(nullptr);
        unsetenv("TIBERON_SHARING_HOST");
        unsetenv("TIBERON_SHARING_KEY");
        Settings::Reload();
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }
    // Points the client at `host` and makes it (once).
    void Connect(const std::string& host) {
        setenv("TIBERON_SHARING_HOST", host.c_str(), 1);
        Settings::Reload();
        if (!client) client = engine::GameObject::Create("SharedLevels")->AddComponent<SharedLevels>();
    }
    // Runs frames until `done` or the time is up (a backstop, generous for a loaded machine).
    bool Until(const std::function<bool()>& done, double seconds = 60.0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine.Tick(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    engine::Engine engine;
    SharedLevels* client = nullptr;
};

}  // namespace sharingtest
