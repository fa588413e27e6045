/*
 * Shows a skin under a header that is made at run time. The first OnEnable copies the header
 * template into headerContainer and puts its parts before the window's own; ShowWindowComplete
 * later puts the parts to hide at the front of the same list. Order in that list is what makes the
 * header lead both ways. A registered request sets up the Profile state and opens the window
 * directly.
 */
#include "screens/SkinWindow.h"

#include <algorithm>

#include "audio/SoundFX.h"
#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/OpenableWindows.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "profile/Profile.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(SkinWindow);

// `--open SkinWindow level=ID`: the window as a campaign level would open it, that preset
// level (and its skin) current.
TIBERON_OPENABLE_WINDOW("SkinWindow", {"level"}, [](const engine::OpenableWindows::Request& r) -> std::string {
    const std::string id = r.Get("level", "1");
    // Tested before Profile is touched, so an unknown id leaves the current list and level as they
    // were.
    if (!Profile::preset || !Profile::preset->GetLevel(id)) return "level=" + id + ": no such campaign level";
    Profile::currentLevelsList = Profile::preset;
    Profile::currentLevel = Profile::preset->LoadLevelInfo(id);
    if (!Profile::currentLevel) return "level=" + id + ": the level cannot be read";
    // Must precede ShowWindow: the skins list in the header reads the current skin when it starts.
    Profile::SetCurrentSkinId(Profile::preset->GetSkinIdByLevelId(id));
    if (!WindowsManager::ShowWindow("SkinWindow", false)) return "the skin window cannot be made";
    return {};
});

void SkinWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    headerContainer = f.Object("headerContainer");
    if (auto* b = f.Get<engine::Button>("okButton")) okButton = b;
}

void SkinWindow::Awake() {
    PartsWindow::Awake();
    if (engine::Button* b = okButton.get()) Bind(b, [this] { OnOkButtonClick(); });
}

void SkinWindow::OnEnable() {
    // The flag is set before the attempt, so a later enabling neither adds the parts twice nor
    // retries a failed copy.
    if (headerMade_) return;
    headerMade_ = true;
    engine::GameObject* container = headerContainer.get();
    // A missing container also gives a null copy, so both failures end in the one warning below.
    engine::GameObject* copy = container ? engine::Templates::Instantiate(kHeaderTemplate, container) : nullptr;
    if (!copy) {
        engine::Log::Warn("SkinWindow", "no header \"{}\"", kHeaderTemplate);
        return;
    }
    copy->SetName("PreviewHeader");
    copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The tab's title names the tasks window; over a new skin it would only mislead.
    if (engine::GameObject* title = copy->Find(kHeaderTitle)) title->SetActive(false);
    header = copy->GetComponent<TasksWindowHeader>();
    if (TasksWindowHeader* h = header.get()) {
        // The header's parts come in first.
        std::vector<engine::Ref<WindowPart>> front(h->windowParts.begin(), h->windowParts.end());
        // With window parts [a, b] and header parts [h1, h2], the list becomes [h1, h2, a, b].
        parts.insert(parts.begin(), front.begin(), front.end());
    }
}

void SkinWindow::ShowWindowComplete() {
    PartsWindow::ShowWindowComplete();
    // ... and go out first.
    if (TasksWindowHeader* h = header.get())
        parts.insert(parts.begin(), h->windowPartsToHide.begin(), h->windowPartsToHide.end());
}

void SkinWindow::OnOkButtonClick() {
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);
    Close();
}
