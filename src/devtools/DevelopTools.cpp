#include "devtools/DevelopTools.h"

#include <string>

#include "devtools/DevelopButton.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Trace.h"
#include "engine/platform/InputState.h"
#include "ui/ScenesManager.h"
#include "ui/WindowTrace.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(DevelopTools);

void DevelopTools::Awake() {
    gameObject()->DontDestroyOnLoad();
    loaded_ = ScenesManager::OnLoadComplete.Add([this] { OnSceneLoaded(); });
}

void DevelopTools::OpenWindow() {
    // In the dialogs layer: asked for over whatever shows (a pop-up of the lobby included), it
    // must come in front of it.
    if (!WindowsManager::IsWindowOpened(DevelopButton::kWindow)) WindowsManager::ShowDialog(DevelopButton::kWindow);
}

void DevelopTools::OnSceneLoaded() {
    if (!developer_) return;
    const std::string& scene = ScenesManager::currentScene();
    if (scene == "SplashScreen" || scene == ScenesManager::kEmptyScene) return;
    engine::GameObject* overlay = engine::Templates::Instantiate(kButtonTemplate);
    if (!overlay)
        engine::Log::Error("DevelopTools", "template \"{}\" is missing", kButtonTemplate);
    // Traced runs learn where the button is once the scene is uncovered.
    else if (engine::Trace::enabled())
        WindowTrace::EmitReady(kButtonName, overlay);
    if (scene == "Intro" && !openedAtIntro_) {
        openedAtIntro_ = true;
        OpenWindow();
    }
}

void DevelopTools::Update() {
    using engine::KeyCode;
    const engine::InputState& input = engine::InputState::Current();
    const bool control = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
    const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
    if (control && shift && input.GetKeyDown(KeyCode::D)) OpenWindow();
}
