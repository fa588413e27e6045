/*
 * Takes the player from the opening to the next scene. Taps, the back key and the animation's end
 * all meet in GoToNextScene, which picks the lobby or a level and lets one departure through.
 * Enabling the component saves the screen's sleep timeout and destroying it puts that value back,
 * so the two must stay paired.
 */
#include "app/Intro.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/platform/InputState.h"
#include "engine/platform/ScreenSleep.h"
#include "engine/ui/Button.h"
#include "profile/LevelProfile.h"
#include "profile/PresetLevelsProfile.h"
#include "profile/Profile.h"
#include "promo/Quorvex.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

#include "runtime/Level.h"

TIBERON_COMPONENT(Intro);

void Intro::LoadFields(const engine::TemplateFields& f) {
    if (auto* o = f.Object("skipButton")) skipButton = o;
    if (auto* o = f.Object("touchMask")) touchMask_ = o;
}

void Intro::Awake() {
    // The handlers capture this, so their connections are kept in clicks_ and go when the
    // component does.
    if (engine::GameObject* o = skipButton.get())
        if (auto* b = o->GetComponent<engine::Button>()) clicks_ += b->OnClick.Add([this] { OnSkipButtonClick(); });
    if (engine::GameObject* o = touchMask_.get())
        if (auto* b = o->GetComponent<engine::Button>()) clicks_ += b->OnClick.Add([this] { OnTouchMaskClick(); });
}

void Intro::OnEnable() {
    // A second enable would save kNeverSleep as the old timeout, and the screen would then stay
    // awake after the intro.
    if (started_) return;
    started_ = true;
    // Nobody touches the screen while the intro plays: keep it awake until the intro is gone.
    oldSleepTimeout = engine::platform::ScreenSleep::timeout();
    engine::platform::ScreenSleep::SetTimeout(engine::platform::ScreenSleep::kNeverSleep);
    if (engine::GameObject* o = skipButton.get()) o->SetActive(false);
}

void Intro::OnDestroy() {
    // Without a prior OnEnable, oldSleepTimeout is still its initial 0 and must not be written.
    if (started_) engine::platform::ScreenSleep::SetTimeout(oldSleepTimeout);
}

void Intro::OnTouchMaskClick() {
    engine::GameObject* skip = skipButton.get();
    if (skip && skip->activeSelf()) {
        GoToNextScene();
        return;
    }
    if (skip) skip->SetActive(true);
    touchTime = engine::Time::unscaledTime();
}

void Intro::Update() {
    // Unscaled time keeps the countdown independent of the game's time scale: a tap at 10.0 s
    // hides the button on the first frame past 13.0 s.
    if (engine::GameObject* skip = skipButton.get())
        if (skip->activeSelf() && engine::Time::unscaledTime() - touchTime > kSkipShowTime) skip->SetActive(false);
    if (engine::InputState::Current().GetKeyDown(engine::KeyCode::Escape) && WindowsManager::isAllWindowsClosed())
        GoToNextScene();
}

void Intro::OnSkipButtonClick() {
    SoundManager::PlaySoundFX("tap");
    GoToNextScene();
}

void Intro::OnAnimationComplete() { GoToNextScene(); }

void Intro::PlaySoundFX(const std::string& key) { SoundManager::PlaySoundFX(key); }

void Intro::StartFirstLevel() {
    // A new player goes straight into the first level: no pop-up on the way.
    Quorvex::CancelShowCrossPromoWindow();
    // GoToNextScene reads this flag to choose the route, so it has to make its choice before
    // calling here.
    Profile::SetFirstRunDone(true);
    const auto& preset = Profile::preset;
    if (preset && !preset->levels().empty()) {
        Profile::currentLevelsList = preset;
        const std::string id = preset->levels().front()->id();
        // When the level info cannot be loaded, the list's own first entry serves as the current
        // level.
        auto loaded = preset->LoadLevelInfo(id);
        Profile::currentLevel = loaded ? loaded : preset->levels().front();
    }
    Level::firstRun = true;
}

void Intro::GoToNextScene() {
    // Several triggers can arrive while the scene change is under way; only the first may load.
    // The flag is set once a target scene is known to exist, so a call that finds none leaves
    // later ones free to try again.
    if (leaving_) return;
    engine::SceneManager& scenes = gameObject()->engine().scenes();
    if (Profile::firstRunDone() && scenes.Has("Lobby")) {
        leaving_ = true;
        ScenesManager::LoadScene("Lobby", false);
        return;
    }
    // A new player goes from the intro straight into the first level. Until those screens are
    // part of the game, the intro stays on its last picture.
    if (!scenes.Has("Level")) return;
    leaving_ = true;
    // With the first run done but no lobby registered, the level scene loads without changing the
    // current level.
    if (!Profile::firstRunDone()) StartFirstLevel();
    ScenesManager::LoadScene("Level", false);
}
