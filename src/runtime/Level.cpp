/*
 * Runs one play of the scene from set-up to results. Awake takes a pending watch, links the game's
 * parts and seeds its random numbers; StartLevel picks the content, camera and routines manager
 * and connects the game's events before it calls Init. From then on Update lands watched taps and
 * counts frames, while the outcome handlers lead to the results. They share gameEnded as a latch:
 * the first outcome counts and later ones are ignored, until an accepted booster clears it. The
 * skin announcement and the delayed end windows share timer_, so the end of a play cancels an
 * announcement still waiting.
 */
#include "runtime/Level.h"

#include <algorithm>
#include <cctype>

#include "audio/SoundManager.h"
#include "camera/LevelCamera.h"
#include "camera/RunnerCamera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Tweens.h"
#include "engine/platform/InputState.h"
#include "engine/platform/ScreenSleep.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "runtime/BoosterOffer.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "runtime/HelpDetail.h"
#include "runtime/HelpWindow.h"
#include "runtime/HeadlessPlay.h"
#include "runtime/LevelReplays.h"
#include "runtime/LevelRoutinesManager.h"
#include "runtime/Node.h"
#include "runtime/PlayTrace.h"
#include "runtime/Routine.h"
#include "runtime/RoutineItemsFactory.h"
#include "runtime/RunnerRoutinesManager.h"
#include "runtime/TapMark.h"
#include "runtime/TaskSampler.h"
#include "social/SocialManager.h"
#include "tasks/TasksWindow.h"
#include "ui/MenuScenes.h"
#include "ui/MessageDialog.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(Level);

using Mode = TasksWindow::Mode;

namespace {
// The scene a level with nothing to play leads back to.
constexpr const char* kMissingLevelScene = "EpisodeLevels";
// Over the HUD while a watch plays.
constexpr const char* kWatchBadge = "Game/WatchBadge";
}  // namespace

// Built on first use, so Configure works before any Level exists. The options outlive the scene
// and hold until Configure replaces them.
Level::Options& Level::Store() {
    static Options options;
    return options;
}

// Carries at most one watch from one scene to the next; a second WatchNext before the scene wakes
// replaces the first.
std::optional<Level::Watch>& Level::PendingWatch() {
    static std::optional<Watch> watch;
    return watch;
}

// A field that yields nothing leaves its reference as it was, so a level can run with some of them
// unset: without a startLevelMessage, for example, holdsStart is simply false.
void Level::LoadFields(const engine::TemplateFields& f) {
    if (auto* g = f.Get<Game>("game")) game = g;
    if (auto* m = f.Get<LevelRoutinesManager>("levelRoutinesManager")) levelRoutinesManager = m;
    if (auto* m = f.Get<RunnerRoutinesManager>("runnerRoutinesManager")) runnerRoutinesManager = m;
    if (auto* b = f.Get<engine::Button>("pauseButton")) pauseButton = b;
    if (auto* s = f.Get<StartLevelMessage>("startLevelMessage")) startLevelMessage = s;
}

void Level::Awake() {
    instance_ = this;
    if (auto& pending = PendingWatch()) {
        // Moving out of an optional leaves it engaged, so the reset is needed: without it the
        // scene after this one would also start as a watch, with an emptied recording.
        watch_ = std::move(pending);
        pending.reset();
    }
    // The game's parts know their game before anything starts.
    if (Game* g = game.get()) {
        engine::GameObject* o = g->gameObject();
        if (auto* factory = o->GetComponent<RoutineItemsFactory>()) {
            factory->game = g;
            g->routineItemsFactory = factory;
        }
        if (auto* characters = o->GetComponent<CharactersManager>()) {
            characters->game = g;
            g->charactersManager = characters;
        }
        if (RoutinesManager* m = levelRoutinesManager.get()) m->game = g;
        if (RoutinesManager* m = runnerRoutinesManager.get()) m->game = g;
        // A watch takes the recorded seed so that the random draws repeat; any other play draws a
        // new seed and keeps it in recording_, where a later replay finds it. This has to happen
        // before anything draws from g->random.
        recording_.seed = watch_ ? watch_->recording.seed : GameRandom::RandomSeed();
        g->random.Seed(recording_.seed);
    }
    if (engine::Button* b = pauseButton.get()) pauseClick_ = b->OnClick.Add([this] { OnPauseButtonClick(); });
    // The mode's level must be known before the indicators look for their tasks.
    if (Profile::gameType() == GameType::Level && !Profile::currentLevel && Profile::preset) {
        // Fills in only a missing choice, with the preset list's last level. If its content cannot
        // be loaded, the list's own entry is used, and StartLevel shows the missing-level message
        // when that has no content either.
        Profile::currentLevelsList = Profile::preset;
        if (auto last = Profile::preset->GetLastLevel()) {
            auto loaded = Profile::preset->LoadLevelInfo(last->id());
            Profile::currentLevel = loaded ? loaded : last;
        }
    }
}

void Level::OnDestroy() {
    // Clears the shared instance only if it is still this one, so a Level that woke before this
    // one was destroyed stays registered.
    if (instance_.get() == this) instance_.Reset();
    gameEvents_.DisconnectAll();
    timer_.Kill();
    // oldSleepTimeout is read in Start. A level destroyed before that would otherwise set the
    // device's timeout to the field's default of 0.
    if (started_) engine::platform::ScreenSleep::SetTimeout(oldSleepTimeout);
    // Whatever way the level is left (exit, replay, next), the next scene runs on game time.
    engine::Time::SetTimeScale(1.0f);
}

bool Level::isRunner() const { return Profile::gameType() == GameType::Runner; }

bool Level::holdsStart() const {
    const StartLevelMessage* s = startLevelMessage.get();
    return s && s->holding();
}

void Level::Start() {
    started_ = true;
    oldSleepTimeout = engine::platform::ScreenSleep::timeout();
    engine::platform::ScreenSleep::SetTimeout(engine::platform::ScreenSleep::kNeverSleep);
    StartLevel();
}

// The order of the steps matters. The skin is settled first because the background needs it, and
// the content is checked before any camera or event connection is made, so a missing level leaves
// nothing half built. Init comes only when the routines manager, the help opener and the event
// handlers are in place.
void Level::StartLevel() {
    Game* g = game.get();
    if (!g) return;
    const bool runner = isRunner();
    const auto& current = Profile::currentLevel;

    // A level not yet completed is played in its own skin; a completed one in the player's.
    if (!runner && current && current->state() != LevelState::Completed && Profile::currentLevelsList)
        Profile::SetCurrentSkinId(Profile::currentLevelsList->GetSkinIdByLevelId(current->id()));
    // An id that names no skin falls back to "1". The pointer may still be null if that skin is
    // absent too, which is why the background's id below has its own default.
    if (!Info::GetSkin(Profile::currentSkinId())) Profile::SetCurrentSkinId("1");
    const SkinInfo* skin = Info::GetSkin(Profile::currentSkinId());
    g->skin = skin;

    // The level's content: the runner's assembled level, or the current level's.
    if (runner) {
        // A configured test level goes before the one the profile's runner list assembles. With
        // neither, levelInfo_ is null and the check below ends the start.
        levelInfo_ = options().runnerLevel ? options().runnerLevel
                                           : Profile::runner ? Profile::runner->GetRunnerLevelInfo() : nullptr;
    } else if (current) {
        levelInfo_ = current->info();
        // A watch opens no manual page: it may show a level the player has not reached.
        if (levelInfo_ && !watch_) Profile::SetManualLevelId(levelInfo_->manualLevelId);
    }
    if (!levelInfo_ || !levelInfo_->mainRoutine) {
        ShowMissingLevel();
        return;
    }

    const std::string background = skin ? skin->backgroundSkinId : std::string("1");
    // With background skin "2" this asks for "Game/Skin2/Background". If that gives nothing, skin
    // 1's background is tried, and if that fails too the play goes on without one.
    engine::GameObject* bg = engine::Templates::Instantiate("Game/Skin" + background + "/Background", gameObject());
    if (!bg) bg = engine::Templates::Instantiate("Game/Skin1/Background", gameObject());
    if (bg) bg->SetName("Background");

    g->placement = runner ? GamePlacement::Runner : GamePlacement::Level;
    if (runner) {
        g->routinesManager = runnerRoutinesManager.get();
        if (engine::GameObject* cam = engine::Templates::Instantiate("Game/RunnerCamera", gameObject())) {
            cam->SetName("RunnerCamera");
            if (auto* rc = cam->GetComponent<RunnerCamera>()) rc->SetGame(g);
        }
    } else {
        g->routinesManager = levelRoutinesManager.get();
        if (engine::GameObject* cam = engine::Templates::Instantiate("Game/LevelCamera", gameObject())) {
            cam->SetName("LevelCamera");
            if (auto* lc = cam->GetComponent<LevelCamera>()) lc->SetGame(g);
        }
    }
    // The game calls back through this function, so it needs no knowledge of windows or of the
    // closeHelpAfter option.
    g->helpWindowOpener = [this](HelpDetail& detail) { OpenHelp(detail); };

    std::string listName = Profile::currentLevelsList ? Profile::currentLevelsList->prefix() : std::string();
    // Lowers the prefix before ParseList reads it. The unsigned char parameter matters:
    // std::tolower is undefined for negative values, which a plain char can hold.
    std::transform(listName.begin(), listName.end(), listName.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!runner)
        if (auto list = ReplayCode::ParseList(listName)) {
            // Reached only for a list that ParseList knows. For the runner or another list
            // recordable_ stays false, and OfferBestPlay then keeps nothing.
            recording_.list = *list;
            recordable_ = true;
        }
    recording_.levelId = levelInfo_->id;
    // Connected before Init so that an event raised while the game builds its routines is not
    // lost. The group lets OnDestroy drop all the connections at once.
    gameEvents_ += g->OnTouch.Add([this](const Node& node) { RecordTap(node); });
    gameEvents_ += g->OnWin.Add([this] { OnGameWin(); });
    gameEvents_ += g->OnLose.Add([this] { OnGameLose(); });
    gameEvents_ += g->OnFinish.Add([this](FinishResult r) { OnGameFinish(r); });
    if (engine::Trace::enabled()) {
        std::string list = options().traceList;
        if (list.empty() && Profile::currentLevelsList) list = Profile::currentLevelsList->prefix();
        std::transform(list.begin(), list.end(), list.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        PlayTrace::Start(list, runner ? std::string() : levelInfo_->id, g->placement, watching());
    }
    if (watch_) {
        // Separate from interactive on purpose: closing the pause window sets interactive back to
        // true, but the player's taps must stay off for the whole watch.
        g->playerTaps = false;
        // The player is told that the play is not theirs to tap.
        if (engine::GameObject* hud = gameObject()->Find("Hud/Safe"))
            if (engine::GameObject* badge = engine::Templates::Instantiate(kWatchBadge, hud)) badge->SetName("WatchBadge");
    }
    g->Init(levelInfo_);
    // A watch releases the start message after 0 seconds. The option's default of -1 fails the
    // test below and leaves the message to the player.
    const float release = watch_ ? 0.0f : options().releaseStartAfter;
    if (release >= 0.0f)
        if (StartLevelMessage* s = startLevelMessage.get()) s->ReleaseAfter(release);

    // A skin is announced on the campaign's level that opens it, never in the runner or a watch.
    if (!runner && !watch_ && Profile::currentLevelsList == Profile::preset && Profile::NeedToShowSkinUnlock())
        timer_ = engine::Tweens::Delay(lifeToken(), kSkinUnlockDelay, [this] { ShowSkinUnlock(); }).SetUnscaled();
}

// Nothing was played, yet gameEnded is set: it stops the frame count and keeps the pause button
// and the back key from opening the tasks window. contentMissing_ also keeps SaveResults from
// recording the empty play.
void Level::ShowMissingLevel() {
    contentMissing_ = true;
    gameEnded = true;
    engine::Log::Error("Level", "level \"{}\" has nothing to play", Profile::currentLevel ? Profile::currentLevel->id() : "");
    if (StartLevelMessage* s = startLevelMessage.get()) s->gameObject()->SetActive(false);
    if (Game* g = game.get()) g->interactive = false;
    MessageDialog* dialog = WindowsManager::ShowMessage(Strings::Text("Level_MissingMessage"));
    // With no dialog there is no hide event to wait for, so the scene is left at once; otherwise
    // the player would be stuck on an empty level.
    if (!dialog) {
        MenuScenes::Load(kMissingLevelScene);
        return;
    }
    dialog->OnHideComplete.Add([](Window*) { MenuScenes::Load(kMissingLevelScene); });
}

void Level::ShowSkinUnlock() {
    Game* g = game.get();
    if (!g || gameEnded) return;
    g->interactive = false;
    // Marked before the window opens, so the mark stands even if no window comes. In that case
    // input is given back at once, since the hide handler that normally does it is never
    // connected.
    Profile::SetSkinUnlockShown();
    Window* window = WindowsManager::ShowWindow("SkinWindow");
    if (!window) {
        g->interactive = true;
        return;
    }
    skinHidden_ = window->OnHideComplete.Add([this](Window*) {
        skinHidden_.Disconnect();
        if (Game* gm = game.get()) gm->interactive = true;
    });
}

void Level::OpenHelp(HelpDetail& detail) {
    HelpWindow* window = HelpWindow::Open(detail);
    if (!window || options().closeHelpAfter < 0.0f) return;
    engine::Ref<HelpWindow> ref(window);
    // The wait is bound to the window's life, not the level's, and the reference is checked again
    // when it fires, so a bubble that is already gone is left alone.
    engine::Tweens::Delay(window->lifeToken(), options().closeHelpAfter, [ref] {
        if (HelpWindow* w = ref.get()) w->Close();
    }).SetUnscaled();
}

void Level::CountFrame() {
    // A frame of play is one in which game time ran, whatever the speed: pauses, the start
    // message's hold and the waits between frame steps do not count, so the same taps on the
    // same frames give the same report here and in a headless play. (The frames that build the
    // routines before the hold are frames of play there too.)
    const long long now = engine::Time::frameCount();
    // Update and EndPlay may both call this in one engine frame. countedFrame_ remembers the frame
    // last counted, so the second call adds nothing: a play that ends in engine frame 500 counts
    // that frame once, in whichever order the two calls come.
    if (!levelInfo_ || countedFrame_ == now || engine::Time::deltaTime() <= 0.0f) return;
    countedFrame_ = now;
    ++frames_;
}

// Connected to the game's OnTouch. A node without info, or whose routine has none, has no id to
// store and is left out. Once kMaxTaps is reached further taps are dropped, so the recording keeps
// the earliest ones.
void Level::RecordTap(const Node& node) {
    const Routine* routine = node.routine.get();
    if (!routine || !routine->info || !node.info() || recording_.taps.size() >= ReplayCode::kMaxTaps) return;
    // Stamped with the frames of play counted when it landed, whatever the speed.
    recording_.taps.push_back({static_cast<std::uint32_t>(frames_), static_cast<std::uint32_t>(routine->info->id),
                               static_cast<std::uint32_t>(node.info()->id)});
}

// Taps are taken in stored order, so the list must be sorted by frame. The loop lands several taps
// with the same stamp in one Update, and the <= also catches any whose frame has already passed.
// With frames_ at 120, a tap stamped 120 lands now and one stamped 121 waits.
void Level::PlayWatchedTaps() {
    if (!watch_ || gameEnded) return;
    Game* g = game.get();
    RoutinesManager* rm = g ? g->routinesManager.get() : nullptr;
    const auto& taps = watch_->recording.taps;
    // A tap recorded at frame F landed after F frames of play, before the next one ran.
    while (rm && nextWatchedTap_ < taps.size() && taps[nextWatchedTap_].frame <= frames_) {
        // The index moves on before the lookup, so a tap whose routine or node is not found is
        // skipped instead of blocking the ones after it.
        const ReplayCode::Tap& tap = taps[nextWatchedTap_++];
        Routine* routine = rm->GetRoutineById(static_cast<int>(tap.routineId));
        Node* node = routine ? routine->GetNodeById(static_cast<int>(tap.nodeId)) : nullptr;
        if (node && node->OnTap()) TapMark::Show(*node);
    }
}

void Level::Update() {
    // Must come before CountFrame. Counting first would put this frame into frames_ already, and
    // each tap would land one frame earlier than it did in the recorded play.
    PlayWatchedTaps();
    if (!gameEnded) CountFrame();
    // The device's back key pauses when no window is open (windows take it first).
    if (engine::InputState::Current().GetKeyDown(engine::KeyCode::Escape) && WindowsManager::isAllWindowsClosed())
        OnPauseButtonClick();
}

void Level::OnPauseButtonClick() {
    Game* g = game.get();
    if (!g || gameEnded || holdsStart()) return;
    if (WindowsManager::IsWindowOpened(TasksWindow::kType)) return;
    SoundManager::PlaySoundFX("tap");
    // Read before pausing, so that closing the window restores the state the game was in rather
    // than always resuming it.
    const bool wasPaused = g->paused();
    g->SetPaused(true);
    g->interactive = false;
    // Samples the values before the window opens, so that it has the current ones to show.
    SetTaskTempValues(PlayTasks::Current());
    TasksWindow* window = TasksWindow::Open(Mode::Pause);
    if (!window) {
        // No window means no hide event, so the pause and the input lock are undone here.
        g->SetPaused(wasPaused);
        g->interactive = true;
        return;
    }
    pauseHidden_ = window->OnHideComplete.Add([this, wasPaused](Window*) {
        pauseHidden_.Disconnect();
        Game* gm = game.get();
        // A play that has ended keeps its input off, even if the pause window hides afterwards.
        if (!gm || gameEnded) return;
        gm->SetPaused(wasPaused);
        gm->interactive = true;
    });
}

void Level::SetTaskTempValues(const PlayTasks::Tasks& tasks) {
    if (Game* g = game.get()) TaskSampler::SetTaskTempValues(tasks, *g);
}

bool Level::CheckTasks(const PlayTasks::Tasks& tasks) {
    Game* g = game.get();
    return g && TaskSampler::CheckTasks(tasks, *g);
}

// Serves the runner only; a level's tasks are judged through CheckTasks in OnGameWin. The flag is
// set before the saving starts, so repeated calls do nothing.
void Level::SaveResults() {
    Game* g = game.get();
    if (!g || resultsSaved_ || contentMissing_ || !isRunner()) return;
    resultsSaved_ = true;
    TaskSampler::SaveResults(Profile::runnerTasks, *g);
}

// Replaces whatever timer_ was waiting for, so a pending skin announcement cannot open over the
// results. The mode travels as an int so that Level.h needs no knowledge of TasksWindow, and is
// cast back here.
void Level::OpenTasksAfter(float seconds, int mode) {
    timer_.Kill();
    timer_ = engine::Tweens::Delay(lifeToken(), seconds, [mode] { TasksWindow::Open(static_cast<Mode>(mode)); })
                 .SetUnscaled();
}

void Level::OnGameWin() {
    Game* g = game.get();
    if (!g || gameEnded) return;
    gameEnded = true;
    g->interactive = false;
    // gameEnded is already set, so Update no longer counts frames; EndPlay counts the last one
    // itself.
    EndPlay(1, g->endResult());
    if (watch_) {
        // Shown, never recorded.
        SetTaskTempValues(PlayTasks::Current());
        OpenTasksAfter(kWinDelay, static_cast<int>(Mode::LevelWin));
        return;
    }
    CheckTasks(PlayTasks::Current());
    OfferBestPlay();
    // The level that opens its skin opens it.
    if (const auto& current = Profile::currentLevel; current && Profile::currentLevelsList) {
        // The skin a level is played in may be opened by a different level, so openLevelId is
        // compared with this level's id before the state changes.
        const std::string skinId = Profile::currentLevelsList->GetSkinIdByLevelId(current->id());
        const SkinInfo* skin = Info::GetSkin(skinId);
        if (skin && skin->openLevelId == current->id())
            if (auto profile = Profile::GetSkin(skinId)) profile->SetState(SkinState::Opened);
    }
    OpenTasksAfter(kWinDelay, static_cast<int>(Mode::LevelWin));
}

void Level::OnGameLose() {
    Game* g = game.get();
    if (!g || gameEnded) return;
    gameEnded = true;
    g->interactive = false;
    EndPlay(2, g->endResult());
    // A loss only samples the values: the tasks are not judged and the play is not offered as the
    // level's best.
    SetTaskTempValues(PlayTasks::Current());
    OpenTasksAfter(kLoseDelay, static_cast<int>(Mode::Lose));
}

// Can run more than once in a play, because an accepted booster clears gameEnded. After the delay
// a Finished run goes straight to its results, and any other result goes to the booster offer
// first.
void Level::OnGameFinish(FinishResult result) {
    Game* g = game.get();
    if (!g || gameEnded) return;
    gameEnded = true;
    g->interactive = false;
    EndPlay(3, result);
    timer_.Kill();
    timer_ = engine::Tweens::Delay(lifeToken(), kFinishDelay, [this, result] {
        if (result == FinishResult::Finished)
            ShowFinish();
        else
            OfferBooster(result);
    }).SetUnscaled();
}

void Level::OfferBooster(FinishResult result) {
    Window* window = WindowsManager::ShowWindow(BoosterOffer::kWindowType);
    auto* offer = dynamic_cast<BoosterOffer*>(window);
    // Covers both no window at all and a window of another type; either way the run ends as if the
    // offer had been declined.
    if (!offer) {
        ShowFinish();
        return;
    }
    // OnBoosterAnswer splits on the same test, so the booster offered is the one that is spent.
    // Keep the two in step.
    offer->kind = result == FinishResult::Killed ? BoosterOffer::Kind::Debugger : BoosterOffer::Kind::Charge;
    // Yes only marks the booster as wanted; it is used once the window has gone.
    auto wanted = std::make_shared<bool>(false);
    // The flag is shared because both callbacks run after this function has returned and must see
    // the same value.
    offer->OnYes.Add([wanted] { *wanted = true; });
    boosterHidden_ = window->OnHideComplete.Add([this, result, wanted](Window*) {
        boosterHidden_.Disconnect();
        OnBoosterAnswer(result, *wanted);
    });
}

void Level::OnBoosterAnswer(FinishResult result, bool wanted) {
    Game* g = game.get();
    if (!g) return;
    if (!wanted) {
        ShowFinish();
        return;
    }
    if (result == FinishResult::Killed) {
        Profile::SetDebuggersCount(Profile::debuggersCount() - 1);
        g->UseDebugBooster();
    } else {
        Profile::SetChargesCount(Profile::chargesCount() - 1);
        g->UseRefillBooster();
    }
    // The run goes on: it has not ended yet.
    outcome_ = 0;
    result_.reset();
    // Arms the outcome handlers, the frame count and the pause button again, so the run can end a
    // second time and get another offer. endTraced_ needs no reset, because EndPlay held the trace
    // back for this result.
    gameEnded = false;
    g->interactive = true;
    g->SetPaused(false);
}

// Reached by a finished run, a declined offer or an offer that could not be shown. For a finished
// run EndPlay has already written the trace, so TraceEnd does nothing then.
void Level::ShowFinish() {
    TraceEnd();
    SaveResults();
    SocialManager::ReportRecords();
    TasksWindow::Open(Mode::RunnerWin);
}

// The outcome is an index into kOutcomes in Report. An empty result also differs from Finished, so
// a runner that ends without one is not traced here either; a campaign level is traced at once
// whatever its result.
void Level::EndPlay(int outcome, std::optional<FinishResult> result) {
    // The frame that ended the play is one of it, whether this frame's Update ran before or not.
    CountFrame();
    outcome_ = outcome;
    result_ = result;
    // A runner that has lost its battery or its hero may still go on with a booster: its end
    // is traced once the player has let it end (ShowFinish).
    if (isRunner() && result != FinishResult::Finished) return;
    TraceEnd();
}

void Level::TraceEnd() {
    if (endTraced_) return;
    endTraced_ = true;
    if (engine::Trace::enabled()) PlayTrace::End(Report(), watching());
}

// Counts the tasks met in the game as it stands at the end, so two met out of three gives 2.
// LevelReplays::Offer then decides whether this play replaces the kept one.
void Level::OfferBestPlay() {
    const Game* g = game.get();
    if (!g || !recordable_ || !Profile::currentLevelsList) return;
    int met = 0;
    for (const auto& task : HeadlessPlay::JudgeTasks(*g)) met += task.met ? 1 : 0;
    LevelReplays::Offer(Profile::currentLevelsList->prefix(), recording_, met);
}

std::string Level::Report() const {
    const Game* g = game.get();
    if (!g) return "{}";
    static constexpr HeadlessPlay::Outcome kOutcomes[] = {HeadlessPlay::Outcome::None, HeadlessPlay::Outcome::Win,
                                                          HeadlessPlay::Outcome::Lose, HeadlessPlay::Outcome::Finish};
    // The order of kOutcomes must match the codes given to EndPlay, with 0 for a play still
    // running, so a report can be asked for at any time. The clamp keeps the index inside the
    // array.
    return HeadlessPlay::Report(*g, kOutcomes[std::clamp(outcome_, 0, 3)], result_, frames_);
}
