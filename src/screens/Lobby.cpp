/*
 * Runs the main menu: it picks the open or locked form of the strong and runner buttons and sends
 * each bound click to a scene, a window or the leaderboards. Start does the set-up once, in the
 * order skin, backdrop, button visibility, click bindings. The campaign and runner handlers store
 * their list in Profile::currentLevelsList before they open anything, which is how the choice
 * travels on. Update only watches for Escape, which leads to the quit question.
 */
#include "screens/Lobby.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/platform/InputState.h"
#include "engine/ui/Button.h"
#include "level/SkinInfo.h"
#include "profile/Profile.h"
#include "screens/LevelsListSkinBackground.h"
#include "social/SocialManager.h"
#include "tasks/TasksWindow.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageDialog.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(Lobby);

namespace {

// The preset episode that must be unlocked before the strong and runner buttons replace their
// locked forms.
constexpr const char* kOpeningEpisode = "2";

// Tells the player why a button is locked; the two locked buttons differ only in the message key
// they pass.
void ShowLocked(const char* key) {
    SoundManager::PlaySoundFX("tap");
    if (auto* d = WindowsManager::ShowWindow<MessageDialog>("MessageDialog")) {
        d->kind = MessageDialog::Kind::Lock;
        MessageDialog::SetMessageKey(d->message.get(), key);
    }
}

}  // namespace

void Lobby::LoadFields(const engine::TemplateFields& f) {
    // A key the template lacks leaves the field as it was.
    auto read = [&f](const char* key, engine::Ref<engine::GameObject>& out) {
        if (auto* o = f.Object(key)) out = o;
    };
    read("backgroundContainer", backgroundContainer);
    f.StringInto("sourceBackground", sourceBackground);
    read("presetButton", presetButton);
    read("strongButton", strongButton);
    read("strongLockedButton", strongLockedButton);
    read("runnerButton", runnerButton);
    read("runnerLockedButton", runnerLockedButton);
    read("manualButton", manualButton);
    read("storeButton", storeButton);
    read("introButton", introButton);
    read("aboutButton", aboutButton);
    read("quorvexButton", quorvexButton);
    read("leaderboardsButton", leaderboardsButton);
    read("enterCodeButton", enterCodeButton);
}

void Lobby::Start() {
    // Entering the lobby resets the current skin to "1", the same skin its backdrop is given
    // below.
    Profile::SetCurrentSkinId("1");
    engine::GameObject* bgParent = backgroundContainer.get() ? backgroundContainer.get() : gameObject();
    if (engine::GameObject* o = engine::Templates::Instantiate(sourceBackground, bgParent))
        if (auto* bg = o->GetComponent<LevelsListSkinBackground>()) bg->SetUp("LevelsList/", "1", 0, false);
    // Without a preset profile this is false, so the locked buttons are the ones shown.
    const bool opened = Profile::preset && !Profile::preset->IsEpisodeLocked(kOpeningEpisode);
    auto show = [](engine::Ref<engine::GameObject>& o, bool shown) {
        if (o) o->SetActive(shown);
    };
    // Each pair gets opposite values, so exactly one button of a pair is visible. The state is
    // read once, here, and does not follow later changes to the profile.
    show(strongButton, opened);
    show(strongLockedButton, !opened);
    show(runnerButton, opened);
    show(runnerLockedButton, !opened);

    // Locked and open buttons are all bound whatever their visibility, since a hidden one gets no
    // clicks. A button that the template leaves out is skipped.
    auto bind = [this](engine::Ref<engine::GameObject>& o, void (Lobby::*handler)()) {
        if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr)
            clicks_ += b->OnClick.Add([this, handler] { (this->*handler)(); });
    };
    bind(presetButton, &Lobby::OnPresetButtonClick);
    bind(aboutButton, &Lobby::OnAboutButtonClick);
    bind(strongButton, &Lobby::OnStrongButtonClick);
    bind(strongLockedButton, &Lobby::OnStrongLockedButtonClick);
    bind(runnerButton, &Lobby::OnRunnerButtonClick);
    bind(runnerLockedButton, &Lobby::OnRunnerLockedButtonClick);
    bind(manualButton, &Lobby::OnManualButtonClick);
    bind(storeButton, &Lobby::OnStoreButtonClick);
    bind(introButton, &Lobby::OnIntroButtonClick);
    bind(leaderboardsButton, &Lobby::OnLeaderboardsButtonClick);
    bind(enterCodeButton, &Lobby::OnEnterCodeButtonClick);
}

void Lobby::Update() {
    // Escape is ignored while a window is open, so the quit question does not come up on top of
    // another window or a second time over itself.
    if (WindowsManager::isAllWindowsClosed() && engine::InputState::Current().GetKeyDown(engine::KeyCode::Escape))
        AskToQuit();
}

ConfirmDialog* Lobby::AskToQuit() {
    auto* dialog = WindowsManager::ShowWindow<ConfirmDialog>("ConfirmDialog");
    if (!dialog) return nullptr;
    dialog->kind = MessageDialog::Kind::Question;
    MessageDialog::SetMessageKey(dialog->message.get(), "QuitGame_Message");
    // The dialog stays up after Yes, while the engine carries out the quit request.
    dialog->closeOnYes = false;
    // The handler captures the engine and not this, so it does not depend on the lobby still
    // existing when Yes is pressed.
    engine::Engine* e = &gameObject()->engine();
    dialog->OnYes.Add([e] { e->RequestQuit(0); });
    return dialog;
}

void Lobby::OpenCampaign(bool strong) {
    SoundManager::PlaySoundFX("tap");
    if (strong)
        Profile::currentLevelsList = Profile::strong;
    else
        Profile::currentLevelsList = Profile::preset;
    // The list must be stored before the scene loads, because a list screen may read it as it
    // starts, as LevelsList::Start does.
    ScenesManager::LoadScene("EpisodesList", false);
}

void Lobby::OnPresetButtonClick() { OpenCampaign(false); }
void Lobby::OnStrongButtonClick() { OpenCampaign(true); }
void Lobby::OnStrongLockedButtonClick() { ShowLocked("Lobby_StrongLockedMessage"); }
void Lobby::OnRunnerLockedButtonClick() { ShowLocked("Lobby_RunnerLockedMessage"); }

// Unlike the campaigns, the runner opens the tasks window over the lobby and loads no scene.
void Lobby::OnRunnerButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Profile::currentLevelsList = Profile::runner;
    // Runs before the window opens, so the window finds the task values already replaced by the
    // best ones; empty entries are skipped.
    for (const auto& task : Profile::runnerTasks)
        if (task) task->CopyBestToTaskValue();
    TasksWindow::Open(TasksWindow::Mode::Runner);
}

void Lobby::OnManualButtonClick() {
    SoundManager::PlaySoundFX("tap");
    WindowsManager::ShowWindow("ManualWindow");
}

void Lobby::OnStoreButtonClick() {
    SoundManager::PlaySoundFX("tap");
    WindowsManager::ShowWindow("StoreWindow");
}

void Lobby::OnIntroButtonClick() {
    SoundManager::PlaySoundFX("tap");
    ScenesManager::LoadScene("Intro", false);
}

void Lobby::OnEnterCodeButtonClick() {
    SoundManager::PlaySoundFX("tap");
    WindowsManager::ShowWindow("EnterCodeWindow");
}

// Leaves LoadScene's second argument at its default, where the other scene changes here pass
// false.
void Lobby::OnAboutButtonClick() {
    SoundManager::PlaySoundFX("tap");
    ScenesManager::LoadScene("About");
}

// The social layer does the showing, so no scene or window is opened from here.
void Lobby::OnLeaderboardsButtonClick() {
    SoundManager::PlaySoundFX("tap");
    SocialManager::ShowLeaderboards();
}
