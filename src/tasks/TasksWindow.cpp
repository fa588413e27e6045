/*
 * Builds the tasks window for one of its modes and turns its button taps into scene changes. Open
 * shows the window first and sets the mode after, so ShowWindow just stores the request until
 * Start has run Build, which reads the mode, prepares the task items and instantiates the matching
 * header and button row. In LevelWin the row waits for the first item's verdict, and OnVerdict
 * then adds either the winning or the losing row. The current list, current level and rating
 * counters live in Profile and are shared with other screens, so a next-level move must update
 * them before LeaveFor loads a scene.
 */
#include "tasks/TasksWindow.h"

#include <optional>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/OpenableWindows.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/Tweens.h"
#include "engine/Trace.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/UrlOpener.h"
#include "level/Info.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "profile/Settings.h"
#include "runtime/Level.h"
#include "tasks/EpisodeUnlock.h"
#include "tasks/PlayTasks.h"
#include "ui/ConfirmDialog.h"
#include "ui/MenuScenes.h"
#include "ui/MessageDialog.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(TasksWindow);

// `--open TasksWindow mode=LevelWin list=preset level=3`: that level of that list current (the
// runner list ignores the level), every result as if the play had ended with `result` (a number
// for each task, 0 without it).
TIBERON_OPENABLE_WINDOW("TasksWindow", {"mode", "list", "level", "result"},
                        [](const engine::OpenableWindows::Request& r) -> std::string {
    // Stays empty when the name matches no mode, which is what tells a wrong name from Preview,
    // the default.
    std::optional<TasksWindow::Mode> mode;
    const std::string name = r.Get("mode", "Preview");
    // The scan relies on mode values running from 0 with Editor last; a mode added after Editor
    // could not be opened by name. The last match is kept, so a value without its own case in
    // ModeName would also answer to "Preview".
    for (int m = 0; m <= static_cast<int>(TasksWindow::Mode::Editor); ++m)
        if (TasksWindow::ModeName(static_cast<TasksWindow::Mode>(m)) == name) mode = static_cast<TasksWindow::Mode>(m);
    if (!mode) return "mode=" + name + ": expected Preview, Runner, Start, Pause, Lose, LevelWin, RunnerWin or Editor";
    const std::string listName = r.Get("list", "preset");
    std::shared_ptr<LevelsListProfile> list = listName == "preset"   ? std::shared_ptr<LevelsListProfile>(Profile::preset)
                                              : listName == "strong" ? std::shared_ptr<LevelsListProfile>(Profile::strong)
                                              : listName == "runner" ? std::shared_ptr<LevelsListProfile>(Profile::runner)
                                                                     : nullptr;
    if (!list) return "list=" + listName + ": expected preset, strong or runner";
    Profile::currentLevelsList = list;
    if (list != Profile::runner) {
        const std::string id = r.Get("level", "1");
        // The id is looked up before loading, so an unknown id ends in the error text below and
        // Profile::currentLevel keeps its old value. Profile::currentLevelsList has already been
        // switched by then.
        auto level = list->GetLevel(id) ? list->LoadLevelInfo(id) : nullptr;
        if (!level) return "level=" + id + ": no such level in the " + listName + " list";
        Profile::currentLevel = level;
    }
    // The number goes into the sampled value of the tasks, so it is visible in Pause, Lose,
    // LevelWin and RunnerWin. Preview, Start and Editor show the best value and Runner the last
    // one, which this does not touch.
    const auto result = engine::Invariant::ParseDouble(r.Get("result", "0"));
    if (!result) return "result=" + r.Get("result") + ": expected a number";
    for (const auto& t : PlayTasks::Current())
        if (t) t->SetTempValue(static_cast<float>(*result));
    // An empty string reports success; other returns carry the reason for the failure.
    return TasksWindow::Open(*mode) ? std::string() : std::string("the tasks window cannot be made");
});

namespace {

// Compares identity, not content. The null test comes first because an unset Profile list is null
// too and would otherwise equal a null argument.
bool IsCampaign(const LevelsListProfile* list) {
    return list && (list == Profile::preset.get() || list == Profile::strong.get());
}

// Works one way: with hidden false the button keeps whatever state it has. Several rules can
// therefore be applied in a row without a later one bringing back a button that an earlier one
// hid.
void HideButton(const engine::Ref<engine::Button>& button, bool hidden) {
    if (engine::Button* b = button.get(); b && hidden) b->gameObject()->SetActive(false);
}

// Matches the tuning and editor lists by identity, with the same null rule as IsCampaign. These
// lists lead to the LevelEditor scene instead of Level.
bool IsEditing(const LevelsListProfile* list) {
    return list && (list == Profile::tuning.get() || list == Profile::editor.get());
}

}  // namespace

// The names are more than labels: Build and AddButtons append "Header" and "Buttons" to them to
// find templates, so LevelWin needs "LevelWinHeader" and "LevelWinButtons". Renaming one means
// renaming its templates as well.
std::string_view TasksWindow::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Preview: return "Preview";
        case Mode::Runner: return "Runner";
        case Mode::Start: return "Start";
        case Mode::Pause: return "Pause";
        case Mode::Lose: return "Lose";
        case Mode::LevelWin: return "LevelWin";
        case Mode::RunnerWin: return "RunnerWin";
        case Mode::Editor: return "Editor";
    }
    return "Preview";
}

// Returns null when the window cannot be made. The mode is written after the show and has to be in
// place before Start, since Build reads it once and chooses all parts from it.
TasksWindow* TasksWindow::Open(Mode mode) {
    auto* window = WindowsManager::ShowWindow<TasksWindow>(kType);
    if (window) window->mode = mode;
    return window;
}

// A field is assigned only when the template resolves it, so an absent one keeps its earlier value
// and the rest of the class tests its references before use.
void TasksWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    if (auto* o = f.Object("closeButton")) closeButton = o;
    if (auto* t = f.Get<engine::Text>("levelNum")) levelNum = t;
    if (auto* o = f.Object("endlessIcon")) endlessIcon = o;
    if (auto* a = f.Get<engine::Animator>("tasksAnimator")) tasksAnimator = a;
    if (auto* p = f.Get<WindowPart>("hintHand")) hintHand = p;
    if (auto* o = f.Object("headerContainer")) headerContainer = o;
    if (auto* o = f.Object("buttonsContainer")) buttonsContainer = o;
    const auto& items = f.Array("taskItems");
    // Stops at the shorter of the template's list and the fixed slots. An item's index is its
    // place in the list, not a count of those found: if the second name resolves to nothing, slot
    // 1 stays empty and the third item still gets index 2.
    for (size_t i = 0; i < items.size() && i < taskItems.size(); ++i) {
        engine::GameObject* o = f.root().Find(engine::Json::AsString(items[i]));
        if (auto* item = o ? o->GetComponent<TaskItem>() : nullptr) {
            item->index = static_cast<int>(i);
            taskItems[i] = item;
        }
    }
}

// Until the build is done, a show is just remembered together with its immediate flag and replayed
// by Start; afterwards it goes straight to the base class.
void TasksWindow::ShowWindow(bool immediate) {
    // The mode is set by the opener after the show: the parts are chosen at the start step.
    if (!built_) {
        showPending_ = true;
        showImmediate_ = immediate;
        gameObject()->SetActive(true);
        return;
    }
    PartsWindow::ShowWindow(immediate);
}

// Build has to come first because it fills the parts that the base show works with. A HideWindow
// call before this point clears showPending_, so a window closed early is built but not shown.
void TasksWindow::Start() {
    Build();
    if (showPending_ && shown()) {
        showPending_ = false;
        PartsWindow::ShowWindow(showImmediate_);
    }
}

// The order inside matters: item settings before Init, Init before the verdict subscription, which
// needs the item's task, and header parts before the button row's.
void TasksWindow::Build() {
    const bool runner = Profile::gameType() == GameType::Runner;
    if (engine::GameObject* e = endlessIcon.get()) e->SetActive(runner);
    if (engine::Text* t = levelNum.get()) {
        t->gameObject()->SetActive(!runner);
        if (Profile::currentLevel) t->SetText(Profile::currentLevel->id());
    }
    if (engine::GameObject* c = closeButton.get()) {
        c->SetActive(mode == Mode::Preview || mode == Mode::Runner);
        if (auto* b = c->GetComponent<engine::Button>()) closeClick_ = b->OnClick.Add([this] { OnCloseButtonClick(); });
    }
    if (WindowPart* hand = hintHand.get()) hand->Hide(true, 0.0f);

    // Picks the result shown beside each target. Pause, Lose and both win modes use the value
    // sampled from the play just made; Preview, Start and Editor use the best so far; Runner uses
    // the last recorded one. Only the win modes count up.
    TaskValueType last = TaskValueType::Best;
    bool animated = false, showCompleted = false, handShown = false;
    switch (mode) {
        case Mode::Preview:
        case Mode::Start: last = TaskValueType::Best; showCompleted = true; handShown = true; break;
        case Mode::Runner: last = TaskValueType::Last; handShown = true; break;
        case Mode::Pause:
        case Mode::Lose: last = TaskValueType::Temp; handShown = true; break;
        case Mode::LevelWin:
        case Mode::RunnerWin: last = TaskValueType::Temp; animated = true; break;
        case Mode::Editor: last = TaskValueType::Best; break;
    }
    for (auto& ref : taskItems)
        if (TaskItem* item = ref.get()) {
            // Written in a pass of its own before Init, so that the items start from this mode's
            // settings and not from their defaults.
            item->taskValueType = TaskValueType::Task;
            item->showDescription = true;
            item->lastValueType = last;
            item->animated = animated;
            item->showCompleted = showCompleted;
        }
    // The hand appears only while the tasks hint has not been seen, and only in modes that set
    // handShown. The subscription hides it as soon as Profile reports a change, even with the
    // window still open.
    if (!Profile::isTasksHintShown()) {
        if (WindowPart* hand = hintHand.get(); hand && handShown) {
            hand->gameObject()->SetActive(true);
            hand->Show(0.1f, false);
        }
        hintShownChange_ = Profile::OnTasksHintShownChange.Add([this] {
            if (WindowPart* hand = hintHand.get()) hand->Hide(false, 0.0f);
        });
    }
    for (auto& ref : taskItems)
        if (TaskItem* item = ref.get()) item->Init();
    if (mode == Mode::LevelWin) {
        // The first item alone decides the verdict of a won level; results of the other items do
        // not change it. The tasks animator is left alone here, as OnVerdict sets it once the
        // verdict is known.
        TaskItem* first = taskItems[0].get();
        if (first && first->task) {
            itemEvents_ += first->OnShowWin.Add([this](TaskItem&) { OnVerdict(true); });
            itemEvents_ += first->OnShowLose.Add([this](TaskItem&) { OnVerdict(false); });
        }
    } else if (engine::Animator* a = tasksAnimator.get()) {
        a->SetBool("Shown", true);
    }

    const std::string name(ModeName(mode));
    if (engine::GameObject* container = headerContainer.get()) {
        if (engine::GameObject* h = engine::Templates::Instantiate(kTemplateFolder + name + "Header", container)) {
            h->SetName(name + "Header");
            h->SetLocalPosition({});
            header = h->GetComponent<TasksWindowHeader>();
            // Header parts go in front of those already listed, while AddButtons appends, which
            // gives the order header, window, buttons.
            if (TasksWindowHeader* hd = header.get())
                parts.insert(parts.begin(), hd->windowParts.begin(), hd->windowParts.end());
        }
    }
    // From here on ShowWindow and HideWindow pass their calls to the base class instead of
    // deferring or cutting them short.
    built_ = true;
    // LevelWin gets no row yet, because a failed main task calls for the Lose row instead.
    if (mode != Mode::LevelWin) AddButtons(mode, false);
    // A won level without a main task to judge has nothing to count: its verdict is at once.
    if (mode == Mode::LevelWin && !(taskItems[0] && taskItems[0]->task)) OnVerdict(false);
}

// Takes its own mode because the row can differ from the window's mode: a LevelWin window whose
// main task fails gets the Lose row. Pass animated as true when the window is already on screen,
// since the base show will then not bring the new parts in.
void TasksWindow::AddButtons(Mode buttonsMode, bool animated) {
    engine::GameObject* container = buttonsContainer.get();
    if (!container) return;
    const std::string name(ModeName(buttonsMode));
    engine::GameObject* b = engine::Templates::Instantiate(kTemplateFolder + name + "Buttons", container);
    if (!b) return;
    b->SetName(name + "Buttons");
    b->SetLocalPosition({});
    buttons = b->GetComponent<TasksWindowButtons>();
    TasksWindowButtons* row = buttons.get();
    if (!row) return;
    // Skipping is for the campaign only.
    if (engine::Button* skip = row->skipButton.get(); skip && !IsCampaign(Profile::currentLevelsList.get()))
        skip->gameObject()->SetActive(false);
    // Watching needs a play on screen; sharing a play of a campaign level (a code names one).
    const Level* level = Level::instance();
    const bool played = level && level->levelInfo() && !level->contentMissing() && !level->isRunner();
    HideButton(row->watchButton, !played);
    // When there is no level, played is false and the test stops before level is dereferenced.
    HideButton(row->shareButton, !played || !level->recordable());
    // A code's level the player has not reached may be watched, never played from here.
    if (level && level->watchFromCode() && !LevelReachable()) {
        HideButton(row->replayButton, true);
        HideButton(row->nextButton, true);
        HideButton(row->skipButton, true);
    }
    // Runs after the hiding above, so a part whose own object was switched off stays out of parts.
    for (const auto& p : row->windowParts)
        if (WindowPart* part = p.get(); part && part->gameObject()->activeSelf()) parts.push_back(p);
    // The callbacks capture this, so their connections are kept in buttonEvents_ for OnDestroy to
    // cut.
    buttonEvents_ += row->OnPlayButtonClick.Add([this] { OnPlayButtonClick(); });
    buttonEvents_ += row->OnExitButtonClick.Add([this] { OnExitButtonClick(); });
    buttonEvents_ += row->OnContinueButtonClick.Add([this] { OnContinueButtonClick(); });
    buttonEvents_ += row->OnReplayButtonClick.Add([this] { OnReplayButtonClick(); });
    buttonEvents_ += row->OnSkipButtonClick.Add([this] { OnSkipButtonClick(); });
    buttonEvents_ += row->OnNextButtonClick.Add([this] { OnNextButtonClick(); });
    buttonEvents_ += row->OnCloseButtonClick.Add([this] { OnCloseButtonClick(); });
    buttonEvents_ += row->OnWatchButtonClick.Add([this] { OnWatchButtonClick(); });
    buttonEvents_ += row->OnShareButtonClick.Add([this] { OnShareButtonClick(); });
    if (!animated) return;
    // Arriving after the window is shown: each part in turn, one part's delay after the last.
    float delay = 0.0f;
    // Delays add up: parts with delays of 0.1, 0.2 and 0.1 start at 0, 0.1 and 0.3.
    for (const auto& p : row->windowParts)
        if (WindowPart* part = p.get(); part && part->gameObject()->activeSelf()) {
            part->Show(delay, false);
            delay += part->delay();
        }
}

// Disconnecting first makes the verdict final: a later event from the first item cannot add a
// second row. Build also calls this directly when there is no main task, where nothing is
// connected yet.
void TasksWindow::OnVerdict(bool met) {
    itemEvents_.DisconnectAll();
    engine::Animator* hero = header ? header->heroAnimator.get() : nullptr;
    if (met) {
        if (hero) hero->SetBool("Win", true);
        if (engine::Animator* a = tasksAnimator.get()) a->SetBool("Show", true);
        AddButtons(Mode::LevelWin, true);
    } else {
        if (hero) hero->SetBool("Lose", true);
        // A loss stops every count-up and shows the final results at once, whereas after a win the
        // remaining items go on counting.
        for (auto& ref : taskItems)
            if (TaskItem* item = ref.get()) item->CancelAnimation();
        if (engine::Animator* a = tasksAnimator.get()) a->SetBool("Show", true);
        AddButtons(Mode::Lose, true);
    }
}

// The header's extra parts join only now, so they take no part in the show that has just ended but
// are in the list when the window hides.
void TasksWindow::ShowWindowComplete() {
    if (TasksWindowHeader* h = header.get())
        parts.insert(parts.begin(), h->windowPartsToHide.begin(), h->windowPartsToHide.end());
    PartsWindow::ShowWindowComplete();
}

// Clearing showPending_ keeps Start from showing a window that was closed before its build.
void TasksWindow::HideWindow(bool immediate) {
    showPending_ = false;
    if (!built_) {
        // Closed before it was built: nothing to animate.
        PartsWindow::HideWindow(true);
        return;
    }
    PartsWindow::HideWindow(immediate);
    // Build shows the hand separately from the parts, so it is also hidden separately. Once the
    // hint has been seen it is already hidden and needs nothing here.
    if (!Profile::isTasksHintShown())
        if (WindowPart* hand = hintHand.get()) hand->Hide(immediate, 0.0f);
}

// Cuts the callbacks that refer to this window. The hint event belongs to Profile, which outlives
// the window, so leaving it connected would let it call into a destroyed object.
void TasksWindow::OnDestroy() {
    hintShownChange_.Disconnect();
    itemEvents_.DisconnectAll();
    buttonEvents_.DisconnectAll();
    rateHidden_.Disconnect();
}

// Lose, LevelWin, RunnerWin and Editor ignore a tap outside, so the player has to choose a button
// there.
void TasksWindow::OnOutsideClick() {
    if (mode == Mode::Preview || mode == Mode::Runner || mode == Mode::Start || mode == Mode::Pause)
        PartsWindow::OnOutsideClick();
}

void TasksWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}

void TasksWindow::OnContinueButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}

// Campaign and runner lists lead to Level, the editing lists to LevelEditor. With another list or
// none the method returns early, leaving the window open and the skin unchanged.
void TasksWindow::OnPlayButtonClick() {
    SoundManager::PlaySoundFX("tap");
    const LevelsListProfile* list = Profile::currentLevelsList.get();
    std::string scene;
    if (IsCampaign(list) || (list && list == Profile::runner.get()))
        scene = "Level";
    else if (IsEditing(list))
        scene = "LevelEditor";
    else
        return;
    // Stored just before leaving; an empty id means no choice was made and the current skin stays.
    if (TasksWindowHeader* h = header.get(); h && !h->selectedSkinId.empty()) Profile::SetCurrentSkinId(h->selectedSkinId);
    LeaveFor(scene);
}

void TasksWindow::OnExitButtonClick() {
    SoundManager::PlaySoundFX("tap");
    const LevelsListProfile* list = Profile::currentLevelsList.get();
    // Tested before the list, because a level watched from a code can belong to a campaign list
    // and would otherwise exit to EpisodeLevels. It also keeps such a watch from reaching
    // SaveResults.
    if (const Level* level = Level::instance(); level && level->watchFromCode()) {
        // Back where the code was entered.
        LeaveFor("Lobby");
    } else if (Profile::gameType() == GameType::Runner) {
        // Only a play still on screen and not yet recorded is recorded now.
        if (Level* level = Level::instance()) level->SaveResults();
        LeaveFor("Lobby");
    } else if (IsCampaign(list)) {
        LeaveFor("EpisodeLevels");
    } else if (IsEditing(list)) {
        LeaveFor("LevelEditor");
    } else {
        LeaveFor("LevelsList");
    }
}

void TasksWindow::OnReplayButtonClick() {
    SoundManager::PlaySoundFX("tap");
    // Makes the best result the target of the next run: with a best of 120 the target becomes 120.
    // A best of 0 stores an override of 0, which TaskProfile::taskValue ignores in favour of the
    // definition's value.
    if (Profile::gameType() == GameType::Runner)
        for (const auto& t : Profile::runnerTasks)
            if (t) t->CopyBestToTaskValue();
    LeaveFor("Level");
}

// The recording is taken from the level on screen, so it is handed over before LeaveFor loads the
// scene again.
void TasksWindow::OnWatchButtonClick() {
    SoundManager::PlaySoundFX("tap");
    const Level* level = Level::instance();
    if (!level || !level->levelInfo()) return;
    // A watch of a watch shows the same recording, from wherever it first came.
    Level::WatchNext({level->recording(), level->watchFromCode()});
    LeaveFor("Level");
}

void TasksWindow::OnShareButtonClick() {
    SoundManager::PlaySoundFX("tap");
    const Level* level = Level::instance();
    if (!level || !level->recordable()) return;
    // The clipboard gets this string unchanged; the line breaks added below are for display only.
    const std::string code = ReplayCode::Encode(level->recording());
    engine::platform::Clipboard::SetText(code);
    if (engine::Trace::enabled()) engine::Trace::Emit("replay", {{"code", code}});
    // Shown three groups a line: that fits the message's width in every language at its full
    // size, so a line never breaks inside a group.
    std::string shown;
    // The group count moves only on a dash, and a break follows every third one: "AA-BB-CC-DD" is
    // shown as "AA-BB-CC-" with "DD" on the next line.
    for (size_t i = 0, groups = 0; i < code.size(); ++i) {
        shown += code[i];
        if (code[i] == '-' && ++groups % 3 == 0) shown += '\n';
    }
    if (MessageDialog* dialog = WindowsManager::ShowMessage(Strings::Format("TasksWindow_CodeCopied", shown)))
        dialog->kind = MessageDialog::Kind::Clipboard;
}

// With no current level or list the answer is false, so AddButtons then hides replay, next and
// skip for a watched code.
bool TasksWindow::LevelReachable() {
    const auto& level = Profile::currentLevel;
    const LevelsListProfile* list = Profile::currentLevelsList.get();
    return level && list && !list->IsLevelLocked(level->id());
}

void TasksWindow::OnSkipButtonClick() {
    SoundManager::PlaySoundFX("tap");
    const auto& level = Profile::currentLevel;
    // A level already completed or skipped leaves nothing to skip, so the tap acts as Next.
    if (level && (level->state() == LevelState::Completed || level->state() == LevelState::Skipped)) {
        OnNextButtonClick();
        return;
    }
    WindowsManager::ShowDialog("SkipWindow");
}

// When the rating prompt opens, moving on is left to its hide event; calling GoToNextLevel here as
// well would advance two levels.
void TasksWindow::OnNextButtonClick() {
    SoundManager::PlaySoundFX("tap");
    if (!ShowRatePrompt()) GoToNextLevel();
}

// Returns the highest threshold that has been reached and not yet asked for, or 0 for no prompt.
// If the thresholds were 10, 20 and 40, then 25 completed with 10 already asked gives 20, and
// asking again with 20 stored gives 0. Testing from the top down means a player who jumps past
// several is asked once.
int TasksWindow::RatePromptFor(int completed, int shownFor, bool neverAgain) {
    if (neverAgain) return 0;
    if (completed >= Settings::thirdLevelsCountToRateUs && shownFor < Settings::thirdLevelsCountToRateUs)
        return Settings::thirdLevelsCountToRateUs;
    if (completed >= Settings::secondLevelsCountToRateUs && shownFor < Settings::secondLevelsCountToRateUs)
        return Settings::secondLevelsCountToRateUs;
    if (completed >= Settings::firstLevelsCountToRateUs && shownFor < Settings::firstLevelsCountToRateUs)
        return Settings::firstLevelsCountToRateUs;
    return 0;
}

bool TasksWindow::ShowRatePrompt() {
    int completed = 0;
    if (Profile::preset) completed += Profile::preset->GetCompletedLevelsCount();
    if (Profile::strong) completed += Profile::strong->GetCompletedLevelsCount();
    const int due = RatePromptFor(completed, Profile::rateUsShowedForLevel(), Profile::rateUsNeverShowAgain());
    if (due == 0) return false;
    // Recorded before the dialog opens, so the threshold counts as used whatever the answer. The
    // third threshold is the last, and reaching it turns off further prompts.
    Profile::SetRateUsShowedForLevel(due);
    if (due == Settings::thirdLevelsCountToRateUs) Profile::SetRateUsNeverShowAgain(true);
    auto* dialog = WindowsManager::ShowDialog<ConfirmDialog>("ConfirmDialog");
    // Returning false lets OnNextButtonClick move on by itself, so a missing dialog does not stop
    // the player.
    if (!dialog) return false;
    dialog->kind = MessageDialog::Kind::Rate;
    dialog->SetMessage(Strings::Text("RateUs_Message"));
    dialog->OnYes.Add([] {
        Profile::SetRateUsNeverShowAgain(true);
        engine::platform::UrlOpener::Open(Settings::rateUsURL());
    });
    // The dialog's callback holds a Ref and tests it, since this window may be gone by the time
    // the dialog hides. The move happens however the dialog was closed, and disconnecting first
    // keeps it to one.
    engine::Ref<TasksWindow> self(this);
    rateHidden_ = dialog->OnHideComplete.Add([self](Window*) {
        if (TasksWindow* w = self.get()) {
            w->rateHidden_.Disconnect();
            w->GoToNextLevel();
        }
    });
    return true;
}

// Changes Profile::currentLevel and the list's page, but only reports the scene and the episode to
// unlock; GoToNextLevel acts on those. In the result, an index below 0 means nothing to do.
TasksWindow::NextLevelMove TasksWindow::MoveToNextLevel(LevelsListProfile& list, const LevelProfile& current) {
    NextLevelMove move;
    const bool campaign = IsCampaign(&list);
    // The cast rests on IsCampaign, which admits just the preset and strong lists; both must be
    // PresetLevelsProfile objects.
    const auto* catalogue = campaign ? &static_cast<PresetLevelsProfile&>(list).info() : nullptr;
    auto episodeIndex = [catalogue](const std::string& levelId) {
        const EpisodeInfo* e = catalogue ? catalogue->GetEpisodeByLevel(levelId) : nullptr;
        return e ? catalogue->GetEpisodeIndex(e->id) : 0;
    };
    // Worked out before Profile::currentLevel is replaced below, because the choice of scene
    // compares the old episode with the new one.
    const int oldEpisode = campaign ? episodeIndex(current.id()) : 0;
    LevelsListProfile::LevelPtr next = list.GetNextLevel(current);
    // With no next level the current one stays selected and is loaded again.
    if (!next) {
        move.scene = "Level";
        return move;
    }
    LevelsListProfile::LevelPtr loaded = list.LoadLevelInfo(next->id());
    // If loading gives nothing, the unloaded entry is used, so currentLevel is not null from here
    // on.
    Profile::currentLevel = loaded ? loaded : next;
    const LevelProfile& now = *Profile::currentLevel;
    if (!campaign) {
        move.scene = "Level";
        return move;
    }
    // Arriving at level "1" goes to the level list before any page or unlock step, so the list's
    // page stays as it was.
    if (now.id() == "1") {
        move.scene = "EpisodeLevels";
        return move;
    }
    const int newEpisode = episodeIndex(now.id());
    const bool passed = now.state() == LevelState::Completed || now.state() == LevelState::Skipped;
    // Example for leaving episode 2 for the first level of episode 3: if that level was already
    // completed or skipped, the page becomes 3 and play goes on; if episode 3 is under
    // construction, the page is 2 and the episodes list opens; otherwise the list opens with
    // episode 3 to unlock.
    if (newEpisode == oldEpisode || passed) {
        move.pageIndex = newEpisode;
        move.scene = "Level";
    } else if (newEpisode >= 0 && newEpisode < static_cast<int>(catalogue->episodes.size()) &&
               catalogue->episodes[static_cast<size_t>(newEpisode)].isUnderConstruction) {
        move.pageIndex = oldEpisode;
        move.scene = "EpisodesList";
    } else {
        move.unlockEpisodeIndex = newEpisode;
        move.scene = "EpisodesList";
    }
    if (move.pageIndex >= 0) list.SetPageIndex(move.pageIndex);
    return move;
}

void TasksWindow::GoToNextLevel() {
    SoundManager::PlaySoundFX("tap");
    LevelsListProfile* list = Profile::currentLevelsList.get();
    // Copied rather than bound by reference, because MoveToNextLevel reassigns
    // Profile::currentLevel while it is still working with the old level.
    const auto current = Profile::currentLevel;
    if (!list || !current) {
        LeaveFor("Level");
        return;
    }
    const NextLevelMove move = MoveToNextLevel(*list, *current);
    // Set before LeaveFor, so the index is in place when the episodes list loads.
    if (move.unlockEpisodeIndex >= 0) EpisodeUnlock::pendingIndex = move.unlockEpisodeIndex;
    LeaveFor(move.scene);
}

// Level and LevelEditor are loaded under their own names when the engine has such a scene, and
// under the name MenuScenes resolves otherwise. Other scenes go through MenuScenes::Load.
void TasksWindow::LeaveFor(const std::string& scene) {
    if (scene == "Level" || scene == "LevelEditor")
        ScenesManager::LoadScene(engine::Engine::Current().scenes().Has(scene) ? scene : MenuScenes::Resolve(scene), false);
    else
        MenuScenes::Load(scene);
}
