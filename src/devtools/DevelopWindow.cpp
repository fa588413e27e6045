/*
 * Runs the developer window, whose buttons open level lists, change progress and export levels.
 * The kHandlers table ties template field names to click methods: LoadFields collects the buttons
 * by those names and Awake binds them, so the fields must be loaded first. List buttons set
 * Profile::currentLevelsList and then load a scene, while shared lists are fetched before that
 * happens. The export runs as a coroutine, with exporting_ keeping a second one from starting.
 */
#include "devtools/DevelopWindow.h"

#include "audio/SoundManager.h"
#include "devtools/LevelsExport.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "localization/Strings.h"
#include "profile/LevelState.h"
#include "profile/Profile.h"
#include "runtime/Game.h"
#include "runtime/Level.h"
#include "sharing/SharedLevels.h"
#include "sharing/SharedLevelsProfile.h"
#include "ui/MessageDialog.h"
#include "ui/ScenesManager.h"
#include "ui/WaitingWindow.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(DevelopWindow);

namespace {

constexpr const char* kTag = "DevelopWindow";

// Pairs a button's field name in the template with the method its click runs.
struct Handler {
    const char* field;
    void (DevelopWindow::*click)();
};

// A new button needs a row here and its method; loading and binding both go through this table.
constexpr Handler kHandlers[] = {
    {"runnerButton", &DevelopWindow::OnRunnerButtonClick},
    {"editRunnerButton", &DevelopWindow::OnEditRunnerButtonClick},
    {"presetButton", &DevelopWindow::OnPresetButtonClick},
    {"tuningButton", &DevelopWindow::OnTuningButtonClick},
    {"strongButton", &DevelopWindow::OnStrongButtonClick},
    {"customButton", &DevelopWindow::OnCustomButtonClick},
    {"editorButton", &DevelopWindow::OnEditorButtonClick},
    {"commonButton", &DevelopWindow::OnCommonButtonClick},
    {"sharedButton", &DevelopWindow::OnSharedButtonClick},
    {"completeAllButton", &DevelopWindow::OnCompleteAllButtonClick},
    {"completeCurrentButton", &DevelopWindow::OnCompleteCurrentButtonClick},
    {"resetButton", &DevelopWindow::OnResetButtonClick},
    {"sendMailButton", &DevelopWindow::OnSendMailButtonClick},
    {"closeButton", &DevelopWindow::OnCloseButtonClick},
};

void Tap() { SoundManager::PlaySoundFX("tap"); }

}  // namespace

// A field the template leaves out gets no entry in buttons_, so button() answers null for it.
void DevelopWindow::LoadFields(const engine::TemplateFields& f) {
    CenterWindow::LoadFields(f);
    for (const Handler& h : kHandlers)
        if (engine::GameObject* o = f.Object(h.field)) buttons_[h.field] = o;
}

void DevelopWindow::Awake() {
    CenterWindow::Awake();
    for (const Handler& h : kHandlers) {
        engine::GameObject* o = button(h.field);
        // The method pointer is copied into the lambda as click, so the binding does not depend on
        // the loop variable.
        Bind(o ? o->GetComponent<engine::Button>() : nullptr, [this, click = h.click] { (this->*click)(); });
    }
}

engine::GameObject* DevelopWindow::button(const std::string& field) const {
    auto it = buttons_.find(field);
    return it == buttons_.end() ? nullptr : it->second.get();
}

// The tap sounds even when the list is null, but then nothing opens. Otherwise the list is made
// current before the scene is asked for.
void DevelopWindow::OpenList(const std::shared_ptr<LevelsListProfile>& list, const char* scene) {
    Tap();
    if (!list) return;
    Profile::currentLevelsList = list;
    ScenesManager::LoadScene(scene, false);
}

void DevelopWindow::OnRunnerButtonClick() { OpenList(Profile::runner, "Level"); }

void DevelopWindow::OnEditRunnerButtonClick() { OpenList(Profile::runner, "LevelsList"); }

void DevelopWindow::OnPresetButtonClick() { OpenList(Profile::preset, "LevelsList"); }

void DevelopWindow::OnTuningButtonClick() { OpenList(Profile::tuning, "LevelsList"); }

void DevelopWindow::OnStrongButtonClick() { OpenList(Profile::strong, "LevelsList"); }

void DevelopWindow::OnCustomButtonClick() { OpenList(Profile::custom, "LevelsList"); }

void DevelopWindow::OnEditorButtonClick() { OpenList(Profile::editor, "LevelsList"); }

void DevelopWindow::OnCommonButtonClick() {
    Tap();
    OpenSharedList(Profile::common, false);
}

void DevelopWindow::OnSharedButtonClick() {
    Tap();
    OpenSharedList(Profile::shared, true);
}

// Plays no tap itself, as both callers do so first. The list becomes current only after a
// successful fetch; on failure the player gets an error message and the current list stays as it
// was.
void DevelopWindow::OpenSharedList(const std::shared_ptr<LevelsListProfile>& list, bool byDate) {
    // The cast gives null both for a null list and for one of another type, so a single test
    // covers the two.
    auto shared = std::dynamic_pointer_cast<SharedLevelsProfile>(list);
    if (!shared || !SharedLevels::isInited()) {
        engine::Log::Warn(kTag, "the sharing service's lists are not there in this run");
        WindowsManager::ShowError(Strings::Text("LevelsList_ErrorLoadingLevelsMessage"));
        return;
    }
    // Over this window, which sits in the dialogs layer.
    engine::Ref<WaitingWindow> waiting = WindowsManager::ShowDialog<WaitingWindow>("WaitingWindow");
    if (WaitingWindow* w = waiting.get()) MessageDialog::SetMessageKey(w->message.get(), "LoadingIndicator_Label");
    // The answer can come after this window has gone (another scene): then it only closes the
    // waiting window.
    engine::Ref<DevelopWindow> self(this);
    // The shared list is fetched by date whatever its own setting, while the common list keeps the
    // sorting it has. Both ask for the page the list is on.
    const SharedLevelsSorting sorting = byDate ? SharedLevelsSorting::ByDate : shared->levelsSorting();
    // The callbacks hold the list by shared pointer, which keeps it alive until the answer comes,
    // but the windows by Ref, since either may close sooner.
    shared->LoadSharedLevels(
        sorting, shared->levelsPage(),
        [self, waiting, shared] {
            if (WaitingWindow* w = waiting.get()) w->Close();
            if (!self.get()) return;
            Profile::currentLevelsList = shared;
            ScenesManager::LoadScene("LevelsList", false);
        },
        [waiting](const std::string& message) {
            engine::Log::Warn(kTag, "the shared levels could not be fetched: {}", message);
            if (WaitingWindow* w = waiting.get()) w->Close();
            WindowsManager::ShowError(Strings::Text("LevelsList_ErrorLoadingLevelsMessage"));
        });
}

void DevelopWindow::OnCompleteAllButtonClick() {
    Tap();
    Profile::CompleteAll();
    ScenesManager::LoadScene("Lobby", false);
}

void DevelopWindow::OnCompleteCurrentButtonClick() {
    Tap();
    // Without a current level nothing is marked or won, and the window just closes.
    if (const auto& level = Profile::currentLevel) {
        // The level is marked completed whether or not it is being played; Win follows only for a
        // running game that has not ended.
        level->SetState(LevelState::Completed);
        // A play under way ends as a win, once.
        if (Level* scene = Level::instance(); scene && !scene->gameEnded)
            if (Game* game = scene->game.get()) game->Win();
    }
    Close();
}

void DevelopWindow::OnResetButtonClick() {
    Tap();
    Profile::Reset();
    ScenesManager::LoadScene("Lobby", false);
}

void DevelopWindow::OnSendMailButtonClick() {
    Tap();
    // Clicks during an export are ignored. The flag is set before the coroutine starts, and each
    // way out of Export clears it, directly or through FailExport; a new early return must do the
    // same.
    if (exporting_) return;
    exporting_ = true;
    StartCoroutine(Export());
}

void DevelopWindow::OnCloseButtonClick() {
    Tap();
    Close();
}

// Makes the folders, saves the lists' levels as files, waits briefly, packs the files and opens
// the folder. A non-empty problem text means a step failed and ends the export.
engine::Coroutine DevelopWindow::Export() {
    const std::filesystem::path root = LevelsExport::Root();
    if (root.empty()) {
        FailExport("the preferences store lives in memory only");
        co_return;
    }
    std::string problem = LevelsExport::MakeFolders(root);
    std::vector<std::filesystem::path> files;
    // Once a problem is set the remaining lists are skipped, so the first reason is the one
    // reported. Lists without levels are passed over, and files collects the paths from all lists
    // for packing.
    for (const LevelsExport::List& list : LevelsExport::Lists())
        if (problem.empty() && list.levels) problem = LevelsExport::SaveLevels(root, list.folder, *list.levels, files);
    if (!problem.empty()) {
        FailExport(problem);
        co_return;
    }
    // Having nothing to pack is no failure: it gets a plain message instead of FailExport, so the
    // flag is cleared here.
    if (files.empty()) {
        exporting_ = false;
        WindowsManager::ShowMessage(Strings::Text("DevelopWindow_NothingToExport"));
        co_return;
    }
    // The files settle on disk before they are packed.
    co_await engine::WaitRealSeconds{0.1f};
    problem = LevelsExport::Pack(root, files);
    if (!problem.empty()) {
        FailExport(problem);
        co_return;
    }
    exporting_ = false;
    engine::Log::Info(kTag, "{} levels exported to {}", files.size(), LevelsExport::ArchiveFile(root).string());
    engine::platform::UrlOpener::OpenFolder(root);
}

// Clears the flag so that the export can be tried again, logs the detailed reason and shows a
// general message.
void DevelopWindow::FailExport(const std::string& reason) {
    exporting_ = false;
    engine::Log::Error(kTag, "export failed: {}", reason);
    // Not the error dialog's usual no-internet sign: the folder is what refused.
    if (MessageDialog* dialog = WindowsManager::ShowError(Strings::Text("DevelopWindow_ExportErrorMessage")))
        dialog->kind = MessageDialog::Kind::Lock;
}
