#include "app/Bench.h"

#include <cstdio>

#include "camera/Background.h"
#include "camera/CameraFraming.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "profile/Profile.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(Bench);

bool Bench::HasWindowTemplate(const std::string& window) {
    if (window.empty() || window.find('/') != std::string::npos || window.find('.') != std::string::npos) return false;
    return engine::Resources::Exists(std::string(WindowsManager::kTemplateFolder) + window);
}

void Bench::LoadFields(const engine::TemplateFields& f) {
    if (auto* t = f.Get<engine::Text>("title")) title = t;
}

void Bench::Awake() {
    // The window comes once the scene is uncovered, so what it lists as ready can be pressed.
    opened_ = ScenesManager::OnFadeInComplete.Add([this] {
        opened_.Disconnect();
        Open();
    });
}

void Bench::Start() {
    // The current skin's background behind the canvas, as on the other screens.
    const auto& skin = Profile::currentSkin();
    const std::string id = skin ? skin->info().backgroundSkinId : std::string("1");
    if (!engine::Templates::Instantiate("Game/Skin" + id + "/Background"))
        engine::Templates::Instantiate("Game/Skin1/Background");
    // Framed as a level would frame it, so its fill covers the screen (else a square of it
    // sits in the middle, behind whatever window is opened).
    if (Background* bg = Background::instance()) bg->SetCameraOrthoSize(CameraFraming::kMinLevelSize, {});

    std::string heading = request_.window.empty() ? std::string(kScene) : request_.window;
    for (const auto& [key, value] : request_.values) heading += " " + key + "=" + value;
    if (engine::Text* t = title.get()) t->text = heading;
}

void Bench::Open() {
    if (request_.window.empty()) return;

    std::string problem;
    if (const auto* entry = engine::OpenableWindows::Find(request_.window))
        problem = entry->open(request_);
    else if (!WindowsManager::ShowWindow(request_.window, false))
        problem = "the window could not be made";
    if (problem.empty()) return;
    std::fprintf(stderr, "tiberon: --open %s: %s\n", request_.window.c_str(), problem.c_str());
    std::fflush(stderr);
    gameObject()->engine().RequestQuit(2);
}
