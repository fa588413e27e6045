#include "ui/ScenesManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/Trace.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(ScenesManager);

void ScenesManager::LoadFields(const engine::TemplateFields& f) {
    if (auto* fd = f.Get<ScenesFade>("fade")) fade = fd;
}

void ScenesManager::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    gameObject()->DontDestroyOnLoad();
    if (!fade) fade = gameObject()->GetComponentInChildren<ScenesFade>(true);
    if (ScenesFade* f = fade.get()) {
        fadeEvents_ += f->OnShowStart.Add([this] { coverShown_ = true; });
        fadeEvents_ += f->OnShowComplete.Add([this] { OnCovered(); });
        fadeEvents_ += f->OnHideComplete.Add([this] {
            coverShown_ = false;
            OnFadeInComplete.Invoke();
        });
    }
}

void ScenesManager::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
}

void ScenesManager::LoadScene(const std::string& scene, bool first) {
    currentScene_ = scene;
    ScenesManager* m = instance();
    if (!m) {
        engine::Log::Error("Scenes", "no scenes manager to load \"{}\"", scene);
        return;
    }
    ++m->requests_;
    if (ScenesFade* f = m->fade.get()) {
        f->Show(first);  // nothing when a change is already under way
    } else if (!m->loading_) {
        m->OnCovered();  // no cover to wait for
    }
}

void ScenesManager::OnCovered() {
    WindowsManager::HideAllWindows(true);
    OnFadeOutComplete.Invoke();
    loading_ = true;
    StartCoroutine(LoadRoutine());
}

engine::Coroutine ScenesManager::LoadRoutine() {
    engine::SceneManager& scenes = gameObject()->engine().scenes();
    for (;;) {
        // Leave the previous scene for an empty one first, so its objects are gone before the
        // next scene is built.
        if (scenes.Has(kEmptyScene)) {
            scenes.LoadScene(kEmptyScene);
            co_await engine::WaitFrame{};
        }
        // Drop the parsed templates the previous scene used; the next scene reads what it needs.
        engine::Templates::ClearCache();
        // Two frame ends, so whatever the previous scene left for the end of its last frames
        // has run before the next scene is built.
        co_await engine::WaitEndOfFrame{};
        co_await engine::WaitFrame{};
        co_await engine::WaitEndOfFrame{};
        // Whatever was asked for last until now is what loads.
        target_ = currentScene_;
        const unsigned served = requests_;
        if (scenes.LoadScene(target_)) {
            while (scenes.activeScene() != target_ || scenes.hasPendingLoad()) co_await engine::WaitFrame{};
            co_await engine::WaitFrame{};
        }
        // Asked for again while this one loaded (the same scene or another): still under the
        // cover, the last request is loaded in its turn.
        if (served == requests_) break;
        WindowsManager::HideAllWindows(true);
    }
    // An unknown name was logged by the scene list; uncover rather than stay black for ever.
    loading_ = false;
    OnLoadComplete.Invoke();
    if (engine::Trace::enabled()) engine::Trace::Emit("scene", {{"name", target_}});
    if (ScenesFade* f = fade.get()) {
        f->Hide();
    } else {
        coverShown_ = false;
        OnFadeInComplete.Invoke();
    }
}
