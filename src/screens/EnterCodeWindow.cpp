/*
 * Turns a typed or pasted replay code into a level scene that plays the recording. Buttons and
 * keyboard shortcuts end in the same handlers, and the watch handler first runs the code through
 * Problem, which decodes it and looks its level up in the list it names. Failures come back as
 * string keys and are shown in the message line. On success the list, the level and the recording
 * are all set before the scene is loaded.
 */
#include "screens/EnterCodeWindow.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/InputState.h"
#include "engine/ui/Button.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "runtime/Level.h"
#include "ui/ScenesManager.h"

TIBERON_COMPONENT(EnterCodeWindow);

namespace {
engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

// Any list value other than Strong falls to the preset list. The result shares ownership and may
// be null, which Problem checks.
std::shared_ptr<LevelsListProfile> ListOf(ReplayCode::List list) {
    return list == ReplayCode::List::Strong ? std::shared_ptr<LevelsListProfile>(Profile::strong)
                                            : std::shared_ptr<LevelsListProfile>(Profile::preset);
}
}  // namespace

void EnterCodeWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    if (auto* i = f.Get<engine::InputField>("codeField")) codeField = i;
    if (auto* t = f.Get<engine::Text>("message")) message = t;
    pasteButton = f.Object("pasteButton");
    watchButton = f.Object("watchButton");
    closeButton = f.Object("closeButton");
}

void EnterCodeWindow::Awake() {
    PartsWindow::Awake();
    Bind(ButtonOf(pasteButton), [this] { OnPasteButtonClick(); });
    Bind(ButtonOf(watchButton), [this] { OnWatchButtonClick(); });
    Bind(ButtonOf(closeButton), [this] { OnCloseButtonClick(); });
    // A message about the last code goes as soon as the code changes.
    if (engine::InputField* field = codeField.get()) edits_ = field->OnValueChanged.Add([this](const std::string&) { ShowMessage(""); });
}

void EnterCodeWindow::Start() {
    // The line shows its hint until the player taps it to type (Ctrl+V and Paste need no tap).
    ShowMessage("");
}

void EnterCodeWindow::Update() {
    using engine::KeyCode;
    const engine::InputState& input = engine::InputState::Current();
    const bool ctrl = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
    // The shortcuts call the button handlers directly, so they play the same tap sound. GetKeyDown
    // limits each to the frame of the press, so a held key does not paste or submit again.
    if (ctrl && input.GetKeyDown(KeyCode::V)) OnPasteButtonClick();
    if (input.GetKeyDown(KeyCode::Return)) OnWatchButtonClick();
}

void EnterCodeWindow::ShowMessage(const std::string& key) {
    if (engine::Text* t = message.get()) t->SetText(key.empty() ? std::string() : Strings::Text(key));
}

// The checks run from cheap to specific: the code must decode, then its list must exist and
// contain the level. `recording` is written only on success, so after a failure the caller's
// optional is as it was.
std::string EnterCodeWindow::Problem(const std::string& code, std::optional<ReplayCode::Recording>* recording) {
    auto decoded = ReplayCode::Decode(code);
    if (!decoded) return "EnterCode_BadCode";
    const auto list = ListOf(decoded->list);
    if (!list || !list->GetLevel(decoded->levelId)) return "EnterCode_UnknownLevel";
    if (recording) *recording = std::move(decoded);
    return {};
}

void EnterCodeWindow::OnPasteButtonClick() {
    SoundManager::PlaySoundFX("tap");
    engine::InputField* field = codeField.get();
    if (!field) return;
    field->SetText(engine::platform::Clipboard::GetText());
    // Clearing the message here does not depend on SetText raising OnValueChanged, for instance
    // when the pasted text equals what the field already holds.
    ShowMessage("");
}

void EnterCodeWindow::OnWatchButtonClick() {
    SoundManager::PlaySoundFX("tap");
    const std::string code = codeField ? codeField->text() : std::string();
    std::optional<ReplayCode::Recording> recording;
    if (std::string problem = Problem(code, &recording); !problem.empty()) {
        ShowMessage(problem);
        return;
    }
    const auto list = ListOf(recording->list);
    auto level = list->LoadLevelInfo(recording->levelId);
    // Problem only proves that the list knows the level; loading its data can still fail, and that
    // is reported with the same message as an unknown level.
    if (!level || !level->info()) {
        ShowMessage("EnterCode_UnknownLevel");
        return;
    }
    // Only the scene's choice of level: the profile's progress is not touched.
    Profile::currentLevelsList = list;
    Profile::currentLevel = level;
    // The recording is moved out here, so its list and level id have to be read before this line.
    // It is handed over before LoadScene so that it is in place when the level scene starts.
    Level::WatchNext({std::move(*recording), true});
    ScenesManager::LoadScene("Level", false);
}

void EnterCodeWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}
