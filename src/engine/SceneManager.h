#pragma once
// SceneManager: scenes by name, one loaded at a time. A scene is a builder function that
// creates its objects. LoadScene takes effect at the end of the frame: every object not marked
// DontDestroyOnLoad is destroyed (OnDestroy runs), then the builder runs and OnSceneLoaded
// fires. Loading an unknown name logs and changes nothing.
#include <functional>
#include <map>
#include <string>

#include "engine/CallbackList.h"

namespace engine {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    // Deferred to the end of the frame; the last request of a frame wins.
    bool LoadScene(const std::string& name);
    // Immediate (start-up, tools, tests); not to be called from inside a component callback.
    bool LoadSceneNow(const std::string& name);
    const std::string& activeScene() const { return active_; }
    bool hasPendingLoad() const { return !pending_.empty(); }

    CallbackList<const std::string&> OnSceneLoaded;

    // Called by the engine at the end of a frame.
    void ProcessPending();

    // Shortcuts on the current engine.
    static SceneManager& Current();

private:
    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::string active_;
    std::string pending_;
};

}  // namespace engine
