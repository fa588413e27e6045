/*
 * The skip window turns the target chosen by its opener into a Plan (cost, target, message) and
 * carries it out when the skip button is pressed. Awake only binds the buttons; the plan waits for
 * Start, because the opener sets the target after the window is created. The count label and the
 * choice between the live and the disabled skip button follow Profile's count event, so a count
 * that changes while the window is open can swap them. A press first cuts that event and the ad
 * offer, then goes to SkipToTarget or SkipCurrent, which mark levels, pay and load the next scene.
 */
#include "screens/SkipWindow.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/OpenableWindows.h"
#include "engine/TemplateFields.h"
#include "level/Info.h"
#include "localization/Strings.h"
#include "profile/PresetLevelsProfile.h"
#include "profile/Profile.h"
#include "screens/KeyedText.h"
#include "tasks/TasksWindow.h"
#include "ui/MenuScenes.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(SkipWindow);

namespace {

// A negative stored count reads as zero here, so granting 1 skip on top of a stored -2 gives 1,
// not -1.
int Skips() { return std::max(0, Profile::skipsCount()); }

std::string Count(int n) { return std::to_string(n); }

// The episode that holds a level of the campaign, as its position in the catalogue.
int EpisodeIndexOf(const PresetLevelsProfile& list, const std::string& levelId) {
    // Gives -1 for a level that no episode holds; SkipToTarget then leaves the page index alone.
    const EpisodeInfo* e = list.info().GetEpisodeByLevel(levelId);
    return e ? list.info().GetEpisodeIndex(e->id) : -1;
}

void LoadSceneOrMenu(const std::string& scene) {
    if (scene == "Level")
        ScenesManager::LoadScene(engine::Engine::Current().scenes().Has(scene) ? scene : MenuScenes::Resolve(scene), false);
    else
        MenuScenes::Load(scene);
}

}  // namespace

void SkipWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    // Each reference is replaced only when the template supplies the field, so a missing one keeps
    // its former value.
    if (auto* b = f.Get<engine::Button>("skipButton")) skipButton = b;
    if (auto* b = f.Get<engine::Button>("disabledSkipButton")) disabledSkipButton = b;
    if (auto* b = f.Get<UIButton>("adsButton")) adsButton = b;
    if (auto* b = f.Get<engine::Button>("closeButton")) closeButton_ = b;
    if (auto* t = f.Get<engine::Text>("message")) message = t;
    if (auto* t = f.Get<engine::Text>("skipsCountLabel")) skipsCountLabel = t;
    if (auto* t = f.Get<engine::Text>("skipButtonLabel")) skipButtonLabel = t;
    if (auto* t = f.Get<engine::Text>("disabledSkipButtonLabel")) disabledSkipButtonLabel = t;
    if (auto* t = f.Get<engine::Text>("adsButtonLabel")) adsButtonLabel = t;
}

void SkipWindow::Awake() {
    PartsWindow::Awake();
    Bind(skipButton.get(), [this] { OnSkipButtonClick(); });
    Bind(adsButton.get(), [this] { OnAdsButtonClick(); });
    Bind(closeButton_.get(), [this] { OnCloseButtonClick(); });
}

SkipWindow::Plan SkipWindow::MakePlan() const {
    // Only reads the targets and Profile, so it can be called at any time. An episode that has
    // levels wins over skipToLevel; an episode without levels falls through to skipToLevel, and
    // failing that to the current level.
    Plan plan;
    const PresetLevelsProfile* list = Profile::preset.get();
    // With no campaign the plan keeps its defaults: one skip required and an empty targetId, which
    // OnSkipButtonClick takes as the current level.
    if (!list || list->levels().empty()) {
        plan.messageKey = "SkipWindow_SkipCurrent";
        return plan;
    }
    auto last = list->GetLastLevel();
    plan.lastLevelIndex = last ? list->GetLevelIndex(last->id()) : 0;
    if (skipToEpisode && !skipToEpisode->levels.empty()) {
        plan.targetId = skipToEpisode->levels.front().id;
        plan.messageKey = "SkipWindow_SkipEpisode";
        plan.messageArgs = {skipToEpisode->id, Strings::Text(skipToEpisode->title)};
    } else if (skipToLevel) {
        plan.targetId = skipToLevel->id();
    } else {
        plan.messageKey = "SkipWindow_SkipCurrent";
        return plan;
    }
    plan.targetIndex = list->GetLevelIndex(plan.targetId);
    // With the last level at index 4 and the target at 7 this is 3, for levels 4, 5 and 6. It is
    // zero or negative when the target does not lie ahead of the last level.
    plan.required = plan.targetIndex - plan.lastLevelIndex;
    // Only a level target gets here without a key, since the episode branch has already chosen
    // one. A requirement of 1 takes the "Zero" key because the last level itself is not counted as
    // lying in between.
    if (plan.messageKey.empty()) {
        // The key counts the levels passed over in between.
        plan.messageKey = plan.required == 1   ? "SkipWindow_SkipLevel_Zero"
                          : plan.required == 2 ? "SkipWindow_SkipLevel_One"
                                               : "SkipWindow_SkipLevel_Many";
        plan.messageArgs = {Count(list->info().GetLevelIndexInEpisode(plan.targetId) + 1)};
    }
    return plan;
}

void SkipWindow::AddTraceFields(engine::Trace::Fields& fields) const {
    // Worked out afresh instead of read from plan_, so the trace follows the present progress and
    // not the plan fixed in Start.
    const Plan plan = MakePlan();
    fields["required"] = plan.required;
    fields["messageKey"] = plan.messageKey;
}

void SkipWindow::Start() {
    PartsWindow::Start();
    // Kept for the window's life, so the press pays the price that the texts show.
    plan_ = MakePlan();
    requiredSkipsCount = plan_.required;
    lastLevelIndex = plan_.lastLevelIndex;
    skipToLevelIndex = plan_.targetIndex;
    // The clamp is for the texts only. requiredSkipsCount may stay negative, which lets any number
    // of skips pass the checks against it.
    const int required = std::max(0, requiredSkipsCount);
    std::string text = KeyedText::Format(kType, plan_.messageKey, plan_.messageArgs);
    if (!plan_.targetId.empty() || plan_.messageKey != "SkipWindow_SkipCurrent") {
        const char* key = required == 1 ? "SkipWindow_RequiredSkips_One" : "SkipWindow_RequiredSkips_Many";
        text += "\n" + KeyedText::Format(kType, key, {Count(required), KeyedText::Units(required, "Skip")});
    }
    if (engine::Text* t = message.get()) t->SetText(text);
    const std::vector<std::string> use = {Count(required), KeyedText::Units(required, "Skip")};
    KeyedText::Set(skipButtonLabel.get(), kType, "SkipWindow_UseSkips", use);
    KeyedText::Set(disabledSkipButtonLabel.get(), kType, "SkipWindow_UseSkips", use);
    // One number feeds both the offer and the ads button's label, so they cannot disagree.
    adsSkipsCount = 1;
    offer_.adsProductCount = adsSkipsCount;
    KeyedText::Set(adsButtonLabel.get(), kType, "SkipWindow_GetSkips", {Count(adsSkipsCount), KeyedText::Units(adsSkipsCount, "Skip")});
    countChange_ = Profile::OnSkipsCountChange.Add([this] { UpdateSkipsCount(); });
    // Called once by hand so that the label and buttons are right before any change comes in.
    UpdateSkipsCount();
}

void SkipWindow::UpdateSkipsCount() {
    const int n = Skips();
    const std::vector<std::string> args = {Count(n), KeyedText::Units(n, "Skip")};
    // Tested first, so a player with no skips reads the "Zero" text even when the target is free;
    // the skip button is still enabled then, since 0 >= 0. With 2 skips and 3 required the
    // "NotEnough" text is used.
    if (n == 0)
        KeyedText::Set(skipsCountLabel.get(), kType, "SkipWindow_SkipsCount_Zero");
    else if (n < requiredSkipsCount)
        KeyedText::Set(skipsCountLabel.get(), kType, "SkipWindow_SkipsCount_NotEnough", args);
    else
        KeyedText::Set(skipsCountLabel.get(), kType, n == 1 ? "SkipWindow_SkipsCount_One" : "SkipWindow_SkipsCount_Many", args);
    const bool enough = n >= requiredSkipsCount;
    // The two skip buttons are shown in turn, never together: the disabled one stands in while
    // skips are lacking.
    if (engine::Button* b = skipButton.get()) b->gameObject()->SetActive(enough);
    if (engine::Button* b = disabledSkipButton.get()) b->gameObject()->SetActive(!enough);
    if (UIButton* ads = adsButton.get()) {
        if (enough)
            ads->HideFocusAnimation();
        else
            ads->ShowFocusAnimation();
    }
}

void SkipWindow::GrantSkips(int n) { Profile::SetSkipsCount(Skips() + n); }

void SkipWindow::OnSkipButtonClick() {
    // Once only: the button stays live under the scene fade, and a second press would pay again.
    if (used_ || Skips() < requiredSkipsCount) return;
    used_ = true;
    // Cut before paying. With the handler still connected, a drop from 3 skips to 0 would redraw
    // the window as short of skips during the scene change.
    countChange_.Disconnect();
    offer_.StopListening();
    if (plan_.targetId.empty())
        SkipCurrent();
    else
        SkipToTarget(plan_);
}

void SkipWindow::SkipToTarget(const Plan& plan) {
    PresetLevelsProfile* list = Profile::preset.get();
    if (!list) return;
    // A target that is not ahead changes no level and costs nothing. Without this test a
    // requirement of -2 would add 2 skips to the count.
    if (plan.required > 0) {
        // Stops before targetIndex, so the target itself is not marked. The two bounds keep an
        // index outside the list from being used.
        for (int i = plan.lastLevelIndex; i < plan.targetIndex && i < static_cast<int>(list->levels().size()); ++i)
            if (i >= 0) list->levels()[static_cast<size_t>(i)]->SetState(LevelState::Skipped);
        Profile::SetSkipsCount(Skips() - plan.required);
    }
    auto target = list->LoadLevelInfo(plan.targetId);
    // Falls back to the list's own entry when loading gives nothing; if that is missing too, the
    // current level stays as it was.
    if (!target) target = list->GetLevel(plan.targetId);
    Profile::currentLevelsList = Profile::preset;
    if (target) Profile::currentLevel = target;
    if (int episode = EpisodeIndexOf(*list, plan.targetId); episode >= 0) list->SetPageIndex(episode);
    LoadSceneOrMenu("EpisodeLevels");
}

void SkipWindow::SkipCurrent() {
    PresetLevelsProfile* list = Profile::preset.get();
    // A local copy, so that *current below still means the skipped level if moving on changes the
    // profile's current level.
    auto current = Profile::currentLevel;
    if (!list || !current) return;
    current->SetState(LevelState::Skipped);
    // The fixed price matches Plan's default requirement of 1, which OnSkipButtonClick has already
    // checked against the count.
    Profile::SetSkipsCount(Skips() - 1);
    Profile::currentLevelsList = Profile::preset;
    // The tasks window's rules for moving on: the next episode may be new or still in the works.
    LoadSceneOrMenu(TasksWindow::MoveToNextLevel(*list, *current).scene);
}

void SkipWindow::OnAdsButtonClick() {
    SoundManager::PlaySoundFX("tap");
    if (!shown()) return;
    offer_.Request();
}

void SkipWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}

// --open SkipWindow level=ID | episode=ID | level=current: a locked level, a locked episode or
// the current level (then the first unfinished level of the campaign).
TIBERON_OPENABLE_WINDOW("SkipWindow", {"level", "episode"}, [](const engine::OpenableWindows::Request& r) -> std::string {
    PresetLevelsProfile* list = Profile::preset.get();
    if (!list) return "no campaign";
    const EpisodeInfo* episode = nullptr;
    std::shared_ptr<LevelProfile> level;
    if (r.Has("episode")) {
        const std::string id = r.Get("episode");
        // Iterates by reference because the address of the entry is kept in the window; the
        // address of a loop copy would dangle.
        for (const auto& e : list->info().episodes)
            if (e.id == id) episode = &e;
        if (!episode) return "episode=" + id + ": no such episode";
    } else if (r.Has("level") && r.Get("level") != "current") {
        level = list->GetLevel(r.Get("level"));
        if (!level) return "level=" + r.Get("level") + ": no such level";
    } else {
        // SkipCurrent works on Profile's current level, so it is set here before the window opens.
        Profile::currentLevelsList = Profile::preset;
        Profile::currentLevel = list->GetLastLevel();
    }
    auto* window = WindowsManager::ShowWindow<SkipWindow>(SkipWindow::kType);
    if (!window) return "no skip window";
    // The targets must be in place before Start makes the plan. The empty string returned below
    // means success; any other text is the reason for failure.
    window->skipToEpisode = episode;
    window->skipToLevel = level;
    return {};
});
