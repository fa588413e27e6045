/*
 * Plays a manual page as a small live game inside a scrolling window, under a cover that hides
 * every change of content. Showing fades the cover to full, builds the page beneath it, and
 * uncovers only once the main routine reports that it was created, since its bounds decide the
 * layout. Hiding covers the page again, switches the content off and fades the cover away. A game
 * that ends is destroyed and rebuilt from the same parsed level. Fades share one tween handle,
 * restarts use another, and event links sit in one group that each restart empties and refills.
 */
#include "screens/CoverWindow.h"
#include "screens/ManualWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "audio/SoundFX.h"
#include "audio/SoundManager.h"
#include "camera/LayoutRectUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/OpenableWindows.h"
#include "engine/Resources.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/Trace.h"
#include "engine/Tweens.h"
#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "level/SkinInfo.h"
#include "profile/Profile.h"
#include "runtime/CharactersManager.h"
#include "runtime/Enemy.h"
#include "runtime/Hero.h"
#include "runtime/LevelRoutinesManager.h"
#include "runtime/Routine.h"
#include "screens/WindowedGame.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(ManualWindow);

namespace {
constexpr const char* kTag = "ManualWindow";
}  // namespace

// `--open ManualWindow [page=N]`: the profile's page, or page N (0: the empty message).
TIBERON_OPENABLE_WINDOW("ManualWindow", {"page"}, [](const engine::OpenableWindows::Request& r) -> std::string {
    // -1 keeps the profile's page; 0 is a real request, for the empty message.
    int page = -1;
    if (r.Has("page")) {
        const std::string v = r.Get("page");
        char* end = nullptr;
        const long n = std::strtol(v.c_str(), &end, 10);
        // An empty value must be tested by itself: strtol would stop at once on the terminating
        // zero and give 0, which is a valid page. "3x" fails on the leftover "x", and a number too
        // large for long comes back as the limit, above 1000.
        if (v.empty() || *end != '\0' || n < 0 || n > 1000) return "page=" + v + ": expected a page number from 0";
        page = static_cast<int>(n);
    }
    auto* window = WindowsManager::ShowWindow<ManualWindow>("ManualWindow", false);
    if (!window) return "the manual window cannot be made";
    // BuildContent reads the override once, when the cover has closed, so it has to be in place
    // before that fade ends.
    window->pageOverride = page;
    return {};
});

// A component field the template lacks keeps its empty reference, which is why later code tests
// fade, message and closeButton before using them.
void ManualWindow::LoadFields(const engine::TemplateFields& f) {
    Window::LoadFields(f);
    backgroundContainer = f.Object("backgroundContainer");
    if (auto* r = f.Get<engine::RectTransform>("scrollContent")) scrollContent = r;
    if (auto* s = f.Get<engine::ScrollView>("scrollView")) scrollView = s;
    components = f.Object("components");
    level = f.Object("level");
    if (auto* a = f.Get<engine::AlphaGroup>("fade")) fade = a;
    title = f.Object("title");
    emptyMessage = f.Object("emptyMessage");
    message = f.Object("message");
    if (auto* v = f.Get<engine::CameraView>("view")) view = v;
    if (auto* b = f.Get<engine::Button>("closeButton")) closeButton = b;
}

// Both values come from the routine's height plus the frame. For h = 10 the height is 55 * 10 +
// 800 = 1350, so the message sits at 260 - 1350 = -1090 while the content keeps the minimum 1920.
// For h = 30 it is 2450: the message goes to -2190 and the content grows to 2450, so the page
// scrolls.
ManualWindow::PageLayout ManualWindow::LayoutFor(float h) {
    const float height = kUnit * h + kFrame;
    return {kMessageAboveBottom - height, std::max(height, kMinHeight)};
}

std::shared_ptr<LevelInfo> ManualWindow::LoadPage(int id) {
    const std::string path = kPagePath + std::to_string(id);
    auto text = engine::Resources::LoadText(path, false);
    if (!text) {
        engine::Log::Warn(kTag, "no manual page \"{}\"", path);
        return nullptr;
    }
    std::string error;
    std::shared_ptr<LevelInfo> level = LevelInfo::Parse(*text, &error);
    if (!level) {
        engine::Log::Warn(kTag, "manual page \"{}\" cannot be read: {}", path, error);
        return nullptr;
    }
    // StartGame waits for the main routine's creation and the page is measured by its bounds, so a
    // level without one is refused here, where the caller can still fall back to the empty
    // message.
    if (!level->mainRoutine || level->mainRoutine->nodes.empty()) {
        engine::Log::Warn(kTag, "manual page \"{}\" has no main routine with nodes", path);
        return nullptr;
    }
    return level;
}

// Leaves the window blank, with a clear and inactive cover: the content stays hidden until
// BuildContent has decided between a page and the empty message.
void ManualWindow::Awake() {
    Window::Awake();
    if (engine::AlphaGroup* f = fade.get()) {
        f->alpha = 0.0f;
        f->gameObject()->SetActive(false);
    }
    SetShown(components, false);
    SetShown(title, false);
    SetShown(emptyMessage, false);
    SetShown(message, false);
    if (engine::Button* b = closeButton.get()) Bind(b, [this] { OnCloseButtonClick(); });
    if (engine::ScrollView* s = scrollView.get())
        gameLinks_ += s->OnValueChanged.Add([this](engine::Vector3 v) { OnScrollValueChange(v); });
    WindowsManager::SetUpView(view.get());
}

// The tween and event callbacks capture this window, so they are stopped before the base class
// tears it down.
void ManualWindow::OnDestroy() {
    fadeTween_.Kill();
    restart_.Kill();
    gameLinks_.DisconnectAll();
    Window::OnDestroy();
}

void ManualWindow::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Without a cover, or when immediate, the content is built in this same call; otherwise only after
// the cover is opaque. The flag is stored because Uncover, which may run much later, has to make
// the same choice.
void ManualWindow::ShowWindow(bool immediate) {
    DispatchOnShowStart();
    gameObject()->SetActive(true);
    showImmediate = immediate;
    engine::AlphaGroup* cover = fade.get();
    if (cover) cover->gameObject()->SetActive(true);
    if (immediate || !cover) {
        if (cover) cover->gameObject()->SetActive(false);
        BuildContent();
        return;
    }
    FadeCover(1.0f, showDuration, engine::Ease::OutCubic, [this] { BuildContent(); });
}

void ManualWindow::BuildContent() {
    // The content is built once per window; a second call would attach another backdrop and start
    // another game.
    if (pageShown_) return;
    LoadBackground();
    page_ = pageOverride >= 0 ? pageOverride : Profile::manualLevelId();
    // Page 0 never reaches the loader, so it gives the empty message without a warning in the log.
    level_ = page_ > 0 ? LoadPage(page_) : nullptr;
    if (!level_) {
        ShowEmpty();
        return;
    }
    StartGame();
}

void ManualWindow::LoadBackground() {
    skinBackground = CoverWindow::AttachSkinBackground(backgroundContainer.get(), scrollContent.get());
}

// Also the way out when a game comes up without a main routine. It goes through Uncover like a
// real page, since otherwise the cover would stay closed over the window.
void ManualWindow::ShowEmpty() {
    pageShown_ = true;
    SetShown(components, true);
    SetShown(title, true);
    SetShown(emptyMessage, true);
    SetShown(message, true);
    if (engine::GameObject* m = message.get())
        if (auto* rt = m->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0.0f, kEmptyMessageY, 0.0f});
    LayoutRectUtils::SetHeight(scrollContent.get(), kMinHeight);
    Trace(true);
    Uncover();
}

// Used for the first showing and for each restart; level_ is kept, so a restart reads no file.
void ManualWindow::StartGame() {
    // The game plays on a page object of its own, which stays active while the level area that
    // shows it is still hidden (a hidden game would never build its routine).
    engine::GameObject* parent = level ? level.get() : gameObject();
    Game* g = WindowedGame::Build<LevelRoutinesManager>(parent, GamePlacement::Manual, true);
    game = g;
    if (engine::CameraView* v = view.get()) v->target = g->gameObject();
    // A win, a loss and a finish are treated alike: each leads to a restart.
    gameLinks_ += g->OnWin.Add([this] { OnGameOver(); });
    gameLinks_ += g->OnLose.Add([this] { OnGameOver(); });
    gameLinks_ += g->OnFinish.Add([this](FinishResult) { OnGameOver(); });
    CharactersManager* cm = g->charactersManager.get();
    RoutinesManager* rm = g->routinesManager.get();
    if (cm) {
        // These links are made before Init so that characters and routines created during it are
        // also put on the windows layer.
        gameLinks_ += cm->OnEnemyCreated.Add([](Enemy& e) { WindowedGame::PutOnWindowsLayer(e.gameObject()); });
        gameLinks_ += cm->OnHeroCreated.Add([](Hero& h) { WindowedGame::PutOnWindowsLayer(h.gameObject()); });
    }
    if (rm) gameLinks_ += rm->OnRoutineCreate.Add([](Routine& r) { WindowedGame::PutOnWindowsLayer(r.gameObject()); });
    g->Init(level_);
    if (Routine* main = rm ? rm->mainRoutine.get() : nullptr) {
        // The handler has to disconnect itself, but its connection exists only after Add returns.
        // The shared holder is captured first and filled afterwards. The copy in gameLinks_ lets a
        // restart or the window's destruction drop the handler if it has not fired.
        auto once = std::make_shared<engine::Connection>();
        *once = main->OnCreate.Add([this, once](Routine& r) {
            once->Disconnect();
            OnMainRoutineCreate(r);
        });
        gameLinks_ += *once;
    } else {
        ShowEmpty();
    }
}

// Runs for every new game, restarts included: the placing and the hero are needed each time, the
// page's layout only the first time.
void ManualWindow::OnMainRoutineCreate(Routine& routine) {
    const Routine::Bounds b = routine.GetBounds();
    const float h = b.max.y - b.min.y;
    // The routine hangs centred under the title: the top of its bounds kTop below the page's top.
    if (Game* g = game.get()) {
        engine::GameObject* root = g->gameObject();
        const engine::Vector3 at = routine.gameObject()->localPosition();
        root->SetLocalScale({kUnit, kUnit, 1.0f});
        // The offset cancels the routine's own position and bounds after scaling. With at = (2,
        // 0), x bounds -3 to 5 and a top of 4, x is -(2 + 1) * 55 = -165 and y is -400 - 4 * 55 =
        // -620, which puts the top edge at -620 + 220 = -400.
        root->SetLocalPosition({-(at.x + (b.min.x + b.max.x) * 0.5f) * kUnit, -kTop - (at.y + b.max.y) * kUnit, 0.0f});
        if (CharactersManager* cm = g->charactersManager.get()) cm->CreateHero();
    }
    if (pageShown_) return;  // a restarted example: the page is up already
    pageShown_ = true;
    SetShown(components, true);
    SetShown(title, true);
    SetShown(message, true);
    SetShown(emptyMessage, false);
    const PageLayout layout = LayoutFor(h);
    if (engine::GameObject* m = message.get())
        if (auto* rt = m->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0.0f, layout.messageY, 0.0f});
    LayoutRectUtils::SetHeight(scrollContent.get(), layout.contentHeight);
    Trace(false);
    Uncover();
}

// Several end events may arrive for one game; while a restart is pending the later ones are
// ignored, so only one new game is made.
void ManualWindow::OnGameOver() {
    // Examples have no end: start this one again a moment later, from scratch.
    if (restart_.isActive()) return;
    restart_ = engine::Tweens::Delay(lifeToken(), kRestartDelay, [this] {
                   // Clears the handle of the delay now running, so that the next game's end can
                   // schedule its own.
                   restart_ = {};
                   if (!shown()) return;
                   if (Game* g = game.get()) engine::GameObject::Destroy(g->gameObject());
                   game.Reset();
                   // This drops the old game's links but also the scroll listener, which shares
                   // the group, so that one is added again below.
                   gameLinks_.DisconnectAll();
                   if (engine::ScrollView* s = scrollView.get())
                       gameLinks_ += s->OnValueChanged.Add([this](engine::Vector3 v) { OnScrollValueChange(v); });
                   StartGame();
               })
                   .SetUnscaled();
}

// Second half of the showing: opens the cover over finished content, then reports completion.
void ManualWindow::Uncover() {
    engine::AlphaGroup* cover = fade.get();
    if (showImmediate || !cover) {
        // Nothing to fade: the window is up now (else its back key would never answer).
        ShowWindowComplete();
        return;
    }
    FadeCover(0.0f, showDuration, engine::Ease::InCubic, [this] { ShowWindowComplete(); });
}

void ManualWindow::ShowWindowComplete() {
    showComplete_ = true;
    if (engine::AlphaGroup* f = fade.get()) f->gameObject()->SetActive(false);
    DispatchOnShowComplete();
}

// The pending restart is killed first, so no example is rebuilt while the window closes. The cover
// has to be activated again because ShowWindowComplete switched it off.
void ManualWindow::HideWindow(bool immediate) {
    showComplete_ = false;
    hideImmediate = immediate;
    DispatchOnHideStart();
    restart_.Kill();
    fadeTween_.Kill();
    engine::AlphaGroup* cover = fade.get();
    if (cover) cover->gameObject()->SetActive(true);
    if (immediate || !cover) {
        if (cover) cover->gameObject()->SetActive(false);
        HideWindowComplete();
        return;
    }
    // Two fades in a row: the content is switched off while the cover is opaque, then the cover
    // clears to reveal what lies behind. With the default durations this takes 0.3 + 0.3 = 0.6
    // seconds.
    FadeCover(1.0f, hideDuration, engine::Ease::OutCubic, [this] {
        SetShown(backgroundContainer, false);
        SetShown(components, false);
        SetShown(title, false);
        SetShown(emptyMessage, false);
        SetShown(message, false);
        if (engine::RectTransform* c = scrollContent.get()) c->gameObject()->SetActive(false);
        FadeCover(0.0f, hideDuration, engine::Ease::InCubic, [this] { HideWindowComplete(); });
    });
}

// Killing the previous fade first keeps two tweens from driving the cover's alpha at once, as when
// the window is closed while still opening.
void ManualWindow::FadeCover(float to, float seconds, engine::Ease ease, std::function<void()> done) {
    fadeTween_.Kill();
    fadeTween_ = CoverWindow::FadeAlpha(*this, fade, to, seconds, ease, std::move(done));
}

void ManualWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);
    Close();
}

// The event's value is not used; the backdrop is given the content's transform instead.
void ManualWindow::OnScrollValueChange(const engine::Vector3&) {
    CoverWindow::FollowScroll(skinBackground.get(), scrollContent.get());
}

void ManualWindow::Trace(bool empty) const {
    if (engine::Trace::enabled()) engine::Trace::Emit("manual", {{"page", page_}, {"empty", empty}});
}
