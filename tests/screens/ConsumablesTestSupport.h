#pragma once
// The ads world of the ads tests plus the shipped catalogues and a fresh profile, on a menu
// scene with the banner up, for the skip, booster and store windows.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsTestSupport.h"
#include "ads/HouseAdView.h"
#include "engine/ui/Button.h"
#include "level/Info.h"
#include "profile/PresetLevelsProfile.h"
#include "profile/Profile.h"
#include "ui/MessageDialog.h"
#include "ui/WindowsManager.h"

namespace consumablestest {

class ConsumablesTest : public ::testing::Test, public adstest::AdsWorld {
protected:
    void StartGame(const std::string& extraConfig = "") {
        for (const char* scene : {"EpisodeLevels", "Bench"}) engine.scenes().Register(scene, [] {});
        ASSERT_TRUE(Info::Init());
        Profile::Init();
        Start(extraConfig);
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(LoadScene("Lobby"));
    }
    // Completes the first `n` levels of the campaign.
    void Complete(int n) {
        for (int i = 0; i < n; ++i) Profile::preset->levels()[static_cast<size_t>(i)]->SetState(LevelState::Completed);
    }
    LevelState State(int index) const { return Profile::preset->levels()[static_cast<size_t>(index)]->state(); }

    static void Press(engine::GameObject* root, const std::string& path) {
        ASSERT_NE(root, nullptr);
        engine::GameObject* o = root->Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_NE(o->GetComponent<engine::Button>(), nullptr) << path;
        o->GetComponent<engine::Button>()->OnClick.Invoke();
    }
    bool WaitShown(Window* w) { return RunUntil([w] { return w && w->showComplete(); }, 3.0f); }
    HouseAdView* AdOnScreen() const {
        engine::GameObject* host = engine.FindRoot("HouseAds");
        if (!host) return nullptr;
        for (HouseAdView* v : host->GetComponentsInChildren<HouseAdView>())
            if (v->fullScreen && !v->gameObject()->isDestroyed()) return v;
        return nullptr;
    }
    // The message of the open notice (MessageDialog), or "" without one.
    MessageDialog* Notice() const { return dynamic_cast<MessageDialog*>(WindowsManager::GetOpenedWindow("MessageDialog")); }
};

}  // namespace consumablestest
