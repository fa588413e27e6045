/*
 * Turns lifecycle calls into entries such as "a.Update" in a log that several components can
 * share, so a test can compare the whole order as a list of strings.
 */
#pragma once
// Shared fixture pieces for engine tests: a component that records its lifecycle calls.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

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

}  // namespace enginetest
