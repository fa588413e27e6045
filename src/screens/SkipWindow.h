#pragma once
// SkipWindow: spends skips to pass levels of the campaign, or earns one by a rewarded video.
// Open it with WindowsManager::ShowWindow<SkipWindow>("SkipWindow") (or ShowDialog over
// another window) and, in the same frame, set at most one target:
//   skipToEpisode  a locked episode: skip up to its first level;
//   skipToLevel    a locked level;
//   neither        the current level (the tasks window's skip button).
// It needs as many skips as levels lie from the first unfinished one up to the target (one
// for the current level); with enough, the skip button marks them Skipped and moves on, and
// it acts only once. A target not behind any unfinished level costs nothing: the button just
// opens it.
//
// Template fields: "skipButton", "disabledSkipButton", "adsButton", "closeButton" (Buttons),
// "message", "skipsCountLabel", "skipButtonLabel", "disabledSkipButtonLabel",
// "adsButtonLabel" (Texts), plus the PartsWindow fields.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/EpisodeInfo.h"
#include "profile/LevelProfile.h"
#include "screens/RewardedAdOffer.h"
#include "ui/PartsWindow.h"
#include "ui/UIButton.h"

class SkipWindow : public PartsWindow {
public:
    static constexpr const char* kType = "SkipWindow";

    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Button> disabledSkipButton;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Text> skipsCountLabel;
    engine::Ref<engine::Text> skipButtonLabel;
    engine::Ref<engine::Text> disabledSkipButtonLabel;
    engine::Ref<UIButton> adsButton;
    engine::Ref<engine::Text> adsButtonLabel;

    // Set by the opener; a catalogue episode (the catalogue lives for the whole run).
    const EpisodeInfo* skipToEpisode = nullptr;
    std::shared_ptr<LevelProfile> skipToLevel;

    int requiredSkipsCount = 0;
    int skipToLevelIndex = -1;
    int lastLevelIndex = -1;
    int adsSkipsCount = 1;

    // What the window offers, worked out from the target and the player's progress.
    struct Plan {
        int required = 1;
        int lastLevelIndex = -1;
        int targetIndex = -1;
        std::string messageKey;
        std::vector<std::string> messageArgs;
        std::string targetId;  // "" for the current level
    };
    Plan MakePlan() const;

    bool adsFinished() const { return offer_.adsFinished; }
    WaitingWindow* waitingWindow() const { return offer_.waitingWindow(); }

    void OnSkipButtonClick();
    void OnAdsButtonClick();
    void OnCloseButtonClick();

    void LoadFields(const engine::TemplateFields& fields) override;
    void AddTraceFields(engine::Trace::Fields& fields) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateSkipsCount();
    void SkipToTarget(const Plan& plan);
    void SkipCurrent();

    RewardedAdOffer offer_{*this, "Skip", MessageDialog::Kind::Skip, kType, [](int n) { GrantSkips(n); }};
    engine::ScopedConnection countChange_;
    engine::Ref<engine::Button> closeButton_;
    Plan plan_;
    bool used_ = false;

    static void GrantSkips(int n);
};
