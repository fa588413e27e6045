#pragma once
// Shared fixture pieces for engine tests: a component that records its lifecycle calls, and the
// fixed-step frame loop the scene tests drive.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/InputState.h"

namespace enginetest {

class Recorder : public engine::Component {
public:
    // Not owned, and nothing is recorded while it is null. It must outlive the component, since
    // OnDestroy still writes to it.
    std::vector<std::string>* log = nullptr;
    std::string id = "c";
    std::function<void()> onUpdate;

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        Add("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* what) {
        if (log) log->push_back(id + "." + what);
    }
};

// Runs `n` frames of `step` seconds, each opening a new input frame; `feed` (when given) adds
// that frame's input (key presses, touches) before the engine ticks.
inline void StepFrames(engine::Engine& engine, engine::InputState& input, int n,
                       const std::function<void(engine::InputState&)>& feed = {}, float step = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) {
        input.BeginFrame();
        if (feed) feed(input);
        engine.Tick(step);
    }
}

// A feed that holds or lets go of one key.
inline std::function<void(engine::InputState&)> KeyFeed(engine::KeyCode key, bool down) {
    return [key, down](engine::InputState& input) { input.Key(key, down); };
}

}  // namespace enginetest
