#pragma once
// ScenesManager: every change of screen. LoadScene covers the screen with the fade, destroys
// all windows, passes through the empty scene "Empty" so the previous scene is gone before the
// next one is built, loads the target, fires OnLoadComplete and uncovers it. A request made
// while a change is under way only replaces the target, and only one fade runs: the scene named
// last is the one shown (asked for while the target loads, it is loaded after it, still covered).
#include <string>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "ui/ScenesFade.h"

class ScenesManager : public engine::Component {
public:
    static constexpr const char* kEmptyScene = "Empty";

    engine::Ref<ScenesFade> fade;

    static ScenesManager* instance() { return instance_.get(); }
    // The scene being shown or being loaded.
    static const std::string& currentScene() { return currentScene_; }

    static inline engine::CallbackList<> OnLoadComplete;
    static inline engine::CallbackList<> OnFadeOutComplete;
    static inline engine::CallbackList<> OnFadeInComplete;

    // `first` only for the first scene after launch: the cover is opaque at once.
    static void LoadScene(const std::string& scene, bool first = false);

    // Whether the cover is closing, closed or opening (a change is under way).
    bool coverShown() const { return coverShown_; }
    // Whether a change is between its covered moment and the end of the target's load.
    bool loading() const { return loading_; }

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCovered();
    engine::Coroutine LoadRoutine();

    static inline engine::Ref<ScenesManager> instance_;
    static inline std::string currentScene_;
    bool coverShown_ = false;
    bool loading_ = false;
    std::string target_;  // the scene the running change loads
    unsigned requests_ = 0;  // LoadScene calls so far
    engine::ConnectionGroup fadeEvents_;
};
