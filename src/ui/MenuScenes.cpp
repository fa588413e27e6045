/*
 * Swaps a scene the game lacks for a fallback before loading it. Without a running engine there is
 * nothing to ask, so the name passes unchanged.
 */
#include "ui/MenuScenes.h"

#include "engine/Engine.h"
#include "ui/ScenesManager.h"

std::string MenuScenes::Resolve(const std::string& scene) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return scene;
    const engine::SceneManager& scenes = e->scenes();
    if (scenes.Has(scene)) return scene;
    if (scenes.Has(kLobby)) return kLobby;
    return kWithoutLobby;
}

void MenuScenes::Load(const std::string& scene) { ScenesManager::LoadScene(Resolve(scene), false); }
