#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("SceneManager", "no scene named \"{}\"", name);
        return false;
    }
    pending_ = name;
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("SceneManager", "no scene named \"{}\"", name);
        return false;
    }
    pending_.clear();
    engine_.DestroyAll(/*includePersistent=*/false);
    active_ = name;
    Builder build = it->second;  // a builder may register scenes
    build();
    OnSceneLoaded(name);
    return true;
}

void SceneManager::ProcessPending() {
    // One load per frame: a scene that asks for another while it is built gets it at the
    // end of the next frame, after its own components ran once.
    if (pending_.empty()) return;
    std::string name = std::move(pending_);
    pending_.clear();
    LoadSceneNow(name);
}

SceneManager& SceneManager::Current() { return Engine::Current().scenes(); }

}  // namespace engine
