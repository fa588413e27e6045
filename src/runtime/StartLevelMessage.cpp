/*
 * Runs the start of a level: Start either shows the overlay with its tasks or, on the first run,
 * hides it and starts a timer. LateUpdate pauses the Game once the routines are built, and a tap
 * or the timer ends in Hide, which unpauses it. holding_ begins true and is cleared only in Hide,
 * so a released level is not held again by this component.
 */
#include "runtime/StartLevelMessage.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "runtime/Game.h"
#include "runtime/Level.h"
#include "runtime/RoutinesManager.h"

TIBERON_COMPONENT(StartLevelMessage);

void StartLevelMessage::LoadFields(const engine::TemplateFields& f) {
    if (auto* g = f.Get<Game>("game")) game = g;
    if (auto* o = f.Object("content")) content = o;
    if (auto* b = f.Get<engine::Button>("button")) button_ = b;
    const auto& items = f.Array("taskItems");
    for (size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* o = f.root().Find(engine::Json::AsString(items[i]));
        if (auto* item = o ? o->GetComponent<TaskItem>() : nullptr) {
            // The index is the place in the template's list, not in taskItems: if the second of
            // three names finds no TaskItem, the two kept items carry 0 and 2.
            item->index = static_cast<int>(i);
            taskItems.emplace_back(item);
        }
    }
}

void StartLevelMessage::Awake() {
    if (!button_ && content) button_ = content->GetComponent<engine::Button>();
    if (engine::Button* b = button_.get()) click_ = b->OnClick.Add([this] { OnClick(); });
}

void StartLevelMessage::OnDestroy() {
    click_.Disconnect();
    timer_.Kill();
}

void StartLevelMessage::Start() {
    if (Level::firstRun) {
        Level::firstRun = false;
        if (engine::GameObject* c = content.get()) c->SetActive(false);
        ReleaseAfter(kFirstRunDelay);
    } else if (engine::GameObject* c = content.get()) {
        c->SetActive(true);
        for (auto& ref : taskItems)
            if (TaskItem* item = ref.get()) {
                item->taskValueType = TaskValueType::Task;
                item->lastValueType = TaskValueType::Best;
                item->showCompleted = true;
                item->Init();
            }
    }
}

void StartLevelMessage::LateUpdate() {
    // The hold starts at the end of the frame after the one that built the last routine: what
    // the build made (the waves) has started on a frame of play, as it would without a hold,
    // and from then on nothing waits on frames rather than on game time.
    if (!holding_ || paused_) return;
    Game* g = game.get();
    if (!g || !g->routinesManager || !g->routinesManager->AllCreated()) return;
    const long long now = engine::Time::frameCount();
    // If the build is first seen complete in frame 120, that frame is stored and the check below
    // returns; the pause comes in frame 121.
    if (builtFrame_ < 0) builtFrame_ = now;
    if (now <= builtFrame_) return;
    paused_ = true;
    g->SetPaused(true);
}

void StartLevelMessage::ReleaseAfter(float seconds) {
    // A second call replaces the countdown instead of adding one, and unscaled time lets it run on
    // while the game is paused.
    timer_.Kill();
    timer_ = engine::Tweens::Delay(lifeToken(), seconds, [this] { Hide(); }).SetUnscaled();
}

void StartLevelMessage::OnClick() {
    if (!holding_) return;
    SoundManager::PlaySoundFX("tap");
    Hide();
}

void StartLevelMessage::Hide() {
    timer_.Kill();
    if (engine::GameObject* c = content.get()) c->SetActive(false);
    // Only the first call gets past this point, so a late one cannot undo a pause set for another
    // reason. Clearing holding_ before the routines are built also keeps LateUpdate from ever
    // starting the hold.
    if (!holding_) return;
    holding_ = false;
    if (Game* g = game.get()) g->SetPaused(false);
}
