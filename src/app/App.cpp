/*
 * Brings the game up in two steps. Awake claims the single instance and initialises the static
 * stores, and OnEnable then starts the sound and loads the first scene. The scenes and windows
 * managers must exist before this component is added, as the boot scene arranges, because both
 * steps use them. Failed saves come back later through OnSaveFailed.
 */
#include "app/App.h"

#include <cstdlib>
#include <locale>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/platform/UserDataFolder.h"
#include "level/ColourVision.h"
#include "level/Info.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "social/SocialManager.h"
#include "ui/MessageDialog.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(App);

const std::vector<std::string>& App::SortingLayers() {
    static const std::vector<std::string> layers{"Background", "Default", "Paths", "Nodes",
                                                 "Characters", "Effects", "Foreground", "UI"};
    return layers;
}

std::filesystem::path App::DataFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("TIBERON_DATA_DIR"); env && *env) return env;
    if (auto folder = engine::platform::UserDataFolder(kName, kName); !folder.empty()) return folder;
    return std::filesystem::current_path() / "tiberon-data";
}

void App::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::GameObject::Destroy(gameObject());
    } else {
        instance_ = this;
        gameObject()->DontDestroyOnLoad();
    }
    // Numbers and texts are formatted the same everywhere, whatever the device's region.
    std::locale::global(std::locale::classic());
    // The frame loop holds 60 frames per second without vertical sync, keeps running in the
    // background and takes every finger; the tweens need no start-up.
    if (options_.deviceLanguage.empty())
        Localizing::Init();
    else
        Localizing::Init(options_.deviceLanguage);
    // Catalogue errors are logged and the start goes on.
    if (!Info::Init())
        for (const auto& e : Info::LoadErrors()) engine::Log::Error("App", "catalogue: {}", e);
    Profile::Init();
    ColourVision::Init();
    if (WindowsManager* windows = WindowsManager::instance()) windows->sortingLayers = SortingLayers();
    // Only the surviving instance subscribes, so one failure does not open a dialog for each App
    // made.
    if (instance_.get() == this) saveFailedLink_ = engine::Preferences::OnSaveFailed.Add(&App::OnSaveFailed);
    SocialManager::Init();
}

void App::OnEnable() {
    // Enabling the object again must not reload the first scene, and a duplicate that Awake has
    // marked for destruction must not load one at all.
    if (started_ || instance_.get() != this) return;
    started_ = true;
    SoundManager::Init();
    ScenesManager::LoadScene(options_.firstScene.empty() ? std::string("SplashScreen") : options_.firstScene, true);
}

void App::OnSaveFailed(const std::string&) {
    // ShowError may give no dialog, so the kind is set only when there is one.
    if (MessageDialog* dialog = WindowsManager::ShowError(Strings::Text("SaveFailed_Message"))) dialog->kind = MessageDialog::Kind::Storage;
}

void App::OnDestroy() {
    // A duplicate being destroyed must leave the real instance registered.
    if (instance_.get() == this) instance_.Reset();
}
