/*
 * Slides the palette panel between two positions and decides which of its three buttons can be
 * seen. `shown` and `locked` hold the whole state: they change at once, the buttons follow in the
 * same call, and the panel catches up by a short tween. Closing requests from the show button, the
 * back key and other editor classes go through Hide, which is where the lock takes effect.
 */
#include "editor/AddNodesList.h"

#include "audio/SoundManager.h"
#include "editor/LevelEditor.h"
#include "editor/NodeMenu.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"

TIBERON_COMPONENT(AddNodesList);

void AddNodesList::LoadFields(const engine::TemplateFields& f) {
    auto read = [&f](const char* key, engine::Ref<engine::GameObject>& out) {
        if (auto* o = f.Object(key)) out = o;
    };
    read("showButton", showButton);
    read("lockButton", lockButton);
    read("unlockButton", unlockButton);
    read("addNodeButtons", addNodeButtons);
}

void AddNodesList::Awake() {
    // The template places the panel where it stands when open. That position is kept before the
    // panel is moved away: an open x of 50 gives a hidden x of -150.
    if (engine::GameObject* panel = addNodeButtons.get()) {
        shownPos = panel->localPosition();
        hiddenPos = shownPos + kHiddenOffset;
        panel->SetLocalPosition(hiddenPos);
    }
    auto bind = [this](engine::Ref<engine::GameObject>& o, void (AddNodesList::*handler)()) {
        if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) clicks_ += b->OnClick.Add([this, handler] { (this->*handler)(); });
    };
    bind(showButton, &AddNodesList::OnShowButtonClick);
    bind(lockButton, &AddNodesList::OnLockButtonClick);
    bind(unlockButton, &AddNodesList::OnUnlockButtonClick);
    UpdateButtons();
}

void AddNodesList::Start() {
    if (LevelEditor* editor = LevelEditor::instance())
        backLink_ = editor->OnBack.Add([this](bool& handled) {
            // `handled` is passed by reference for listeners to share. A closed or locked palette
            // leaves it untouched, so the key stays free for another use.
            if (handled || !shown || locked) return;
            Hide();
            handled = true;
        });
}

// The three conditions exclude each other, so one button is active at a time: show while closed,
// lock while open, unlock while open and locked.
void AddNodesList::UpdateButtons() {
    if (engine::GameObject* b = showButton.get()) b->SetActive(!shown);
    if (engine::GameObject* b = lockButton.get()) b->SetActive(shown && !locked);
    if (engine::GameObject* b = unlockButton.get()) b->SetActive(shown && locked);
}

void AddNodesList::MoveTo(const engine::Vector3& to, bool opened) {
    // A slide still running is stopped first, or two tweens would pull the panel to different ends
    // when it is reopened midway. The flags must be set before this call, as UpdateButtons reads
    // them.
    moveTween_.Kill();
    UpdateButtons();
    engine::GameObject* panel = addNodeButtons.get();
    if (!panel) return;
    moveTween_ = engine::Tweens::MoveLocal(panel, to, kMoveTime).SetEase(engine::Ease::OutCubic).SetUnscaled();
    if (opened)
        moveTween_.OnComplete([] {
            if (LevelEditor* editor = LevelEditor::instance()) editor->TraceWidgets("AddNodesList");
        });
}

void AddNodesList::Show() {
    shown = true;
    MoveTo(shownPos, true);
}

// Callers such as AddNodeButton call this without asking for the state, so the test belongs here.
void AddNodesList::Hide() {
    if (locked || !shown) return;
    shown = false;
    MoveTo(hiddenPos, false);
}

void AddNodesList::OnShowButtonClick() {
    SoundManager::PlaySoundFX("tap");
    if (LevelEditor* editor = LevelEditor::instance())
        if (NodeMenu* menu = editor->nodeMenu.get()) menu->Hide();
    if (shown)
        Hide();
    else
        Show();
}

void AddNodesList::OnLockButtonClick() {
    SoundManager::PlaySoundFX("tap");
    locked = true;
    UpdateButtons();
}

// Unlocking does not close the panel; it stays open until the next Hide.
void AddNodesList::OnUnlockButtonClick() {
    SoundManager::PlaySoundFX("tap");
    locked = false;
    UpdateButtons();
}
