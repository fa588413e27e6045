#include "app/GameScenes.h"

#include <string>

#include "ads/AdsManager.h"
#include "app/App.h"
#include "audio/SoundManager.h"
#include "devtools/DevelopTools.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "input/TouchManager.h"
#include "promo/Quorvex.h"
#include "sharing/SharedLevels.h"

namespace {

// A template that cannot be instantiated is logged and the build goes on, so the scene opens
// without those objects instead of stopping the game.
void FromTemplate(const char* path) {
    if (!engine::Templates::Instantiate(path)) engine::Log::Error("Scenes", "scene template \"{}\" is missing", path);
}

}  // namespace

void GameScenes::BuildBoot() {
    engine::GameObject* boot = engine::GameObject::Create("Boot");
    boot->DontDestroyOnLoad();
    boot->AddComponent<SoundManager>();
    TouchManager::instance();
    // The scenes manager with its fade, the windows manager with its canvas and two layers.
    FromTemplate("Scenes/ScenesManager");
    FromTemplate("Scenes/WindowsManager");
    // The ads live for the whole run on an object of their own.
    engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    // The catalogue of our other games, also for the whole run; its pop-up waits for the lobby.
    engine::GameObject* promo = engine::GameObject::Create("Quorvex");
    promo->DontDestroyOnLoad();
    promo->AddComponent<Quorvex>();
    // Before the App: the profile it builds asks the sharing client for its shared lists.
    engine::GameObject* sharing = engine::GameObject::Create("SharedLevels");
    sharing->DontDestroyOnLoad();
    sharing->AddComponent<SharedLevels>();
    // The developer window's shortcut and, in a developer run, its button in every scene.
    boot->AddComponent<DevelopTools>();
    boot->AddComponent<App>();
}

void GameScenes::Register(engine::SceneManager& scenes) {
    scenes.Register(kBoot, [] { BuildBoot(); });
    scenes.Register("Empty", [] {});
    scenes.Register("SplashScreen", [] { FromTemplate("Scenes/SplashScreen"); });
    scenes.Register("Intro", [] { FromTemplate("Scenes/Intro"); });
    scenes.Register("Bench", [] { FromTemplate("Scenes/Bench"); });
    scenes.Register("Level", [] { FromTemplate("Scenes/Level"); });
    scenes.Register("LevelEditor", [] { FromTemplate("Scenes/LevelEditor"); });
    for (const char* menu : {"Lobby", "EpisodesList", "EpisodeLevels", "LevelsList"})
        scenes.Register(menu, [menu] { FromTemplate((std::string("Scenes/") + menu).c_str()); });
    scenes.Register("About", [] { FromTemplate("Scenes/About"); });
    scenes.Register("Quorvex", [] { FromTemplate("Scenes/Quorvex"); });
}
