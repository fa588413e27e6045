/*
 * Eases a followed point and a size towards their targets in Step, then places the camera at that
 * point plus a shift for the covered screen edges. SetGame must precede the game's OnInit, which
 * hooks up the listeners: the main routine leads to StartAt, each new hero to Follow. Adjust
 * refills the scale, paddings and insets that Step reads, on enabling, at the start and on banner
 * changes. currPos stays free of the shift, so the shift does not add up from frame to frame.
 */
#include "camera/RunnerCamera.h"

#include <algorithm>

#include "camera/Background.h"
#include "camera/CameraFraming.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "level/NodeInfo.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "runtime/Hero.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "ui/SafeArea.h"

TIBERON_COMPONENT(RunnerCamera);

engine::Ref<RunnerCamera> RunnerCamera::instance_;

namespace {
// Layout units of the HUD's top bar (battery, bits, pause), and the world units a node needs
// around it to be seen whole.
constexpr float kHudTop = 180.0f;
constexpr float kNodeMargin = 1.5f;
}  // namespace

void RunnerCamera::Awake() { instance_ = this; }

void RunnerCamera::OnDestroy() {
    initConnection_.Disconnect();
    routineCreateConnection_.Disconnect();
    charactersConnections_.DisconnectAll();
    banner_.Disconnect();
    game_ = nullptr;
    if (instance_.get() == this) instance_ = nullptr;
}

void RunnerCamera::SetGame(Game* game) {
    initConnection_.Disconnect();
    game_ = game;
    if (game) initConnection_ = game->OnInit.Add([this] { OnGameInit(); });
}

void RunnerCamera::OnGameInit() {
    initConnection_.Disconnect();
    Game* g = game_.get();
    if (!g) return;
    if (RoutinesManager* rm = g->routinesManager.get())
        routineCreateConnection_ = rm->OnRoutineCreate.Add([this](Routine& r) { OnRoutineCreate(r); });
    if (CharactersManager* cm = g->charactersManager.get())
        charactersConnections_ += cm->OnHeroCreated.Add([this](Hero& h) { OnHeroCreated(h); });
    // A killed hero needs nothing here: the camera keeps to it until the next hero comes.
}

void RunnerCamera::OnRoutineCreate(Routine& routine) {
    if (!routine.isMain) return;
    // One shot: a later routine must not throw the running camera back to a start point.
    routineCreateConnection_.Disconnect();
    Node* begin = routine.beginNode.get();
    StartAt(begin ? begin->gameObject()->position() : routine.gameObject()->position());
}

void RunnerCamera::OnHeroCreated(Hero& hero) {
    // The closures hold a Ref, so once the hero is gone they return zero speeds and no node
    // instead of reading a dead object.
    engine::Ref<Hero> ref = &hero;
    Follow({hero.gameObject(), [ref] { return ref ? ref->moveSpeed() : 0.0f; },
            [ref] { return ref ? ref->baseSpeed : 0.0f; },
            [ref]() -> std::optional<engine::Vector3> {
                // The default way ahead, a few nodes deep: the next place the player may act.
                const Node* node = ref ? ref->nextNode.get() : nullptr;
                // Looks at six nodes at most, starting with nextNode itself and taking link 0 from
                // each; the limit also ends the walk on a looping path.
                for (int i = 0; node && i < 6; ++i, node = node->NextNodeAt(0)) {
                    const NodeInfo* info = node->info();
                    if (info && (info->type == NodeType::ManualCondition || info->type == NodeType::ManualLoop ||
                                 info->type == NodeType::ManualInput))
                        return node->gameObject()->position();
                }
                return std::nullopt;
            }});
}

void RunnerCamera::OnEnable() {
    if (!camera.get()) camera = gameObject()->GetComponent<engine::Camera>();
    banner_.Connect([this](bool shown, float height) { SetBanner(shown, height); });
    Adjust();
}

void RunnerCamera::Adjust() {
    const engine::Screen& screen = engine::Screen::Current();
    canvasScale = CameraFraming::CanvasScale(screen.aspect());
    topPadding = 0.0f;
    // Canvas units become layout units by dividing by k: at aspect 0.45, k is 1.25 and 200 becomes
    // 160.
    bottomPadding = 200.0f / canvasScale;
    auto in = CameraFraming::SafeInsets(screen.height(), SafeArea::GetSafeArea());
    safeAreaTop = in.top;
    safeAreaBottom = in.bottom;
    bannerHeight = bannerShown_ ? bannerCanvasHeight_ / canvasScale : 0.0f;
}

void RunnerCamera::SetBanner(bool shown, float height) {
    bannerShown_ = shown;
    bannerCanvasHeight_ = height;
    Adjust();
}

void RunnerCamera::StartAt(const engine::Vector3& begin) {
    engine::Camera* cam = camera.get();
    float z = cam ? cam->gameObject()->position().z : 0.0f;
    // Target and current values are set together, so the easing begins with no gap to close. The
    // point is half a unit above the node.
    destPos = currPos = {begin.x, begin.y + 0.5f, z};
    destSize = currSize = stopSize * canvasScale;
    if (cam) {
        cam->gameObject()->SetPosition(currPos);
        cam->SetOrthographicSize(currSize);
    }
    Adjust();
    if (Background* bg = Background::instance()) bg->SetCameraOrthoSize(currSize, currPos);
    inited = true;
}

void RunnerCamera::LateUpdate() { Step(engine::Time::unscaledDeltaTime()); }

void RunnerCamera::Step(float dt) {
    engine::Camera* cam = camera.get();
    engine::GameObject* hero = target_.object.get();
    if (hero) {
        float move = target_.moveSpeed ? target_.moveSpeed() : 0.0f;
        float base = target_.baseSpeed ? target_.baseSpeed() : 0.0f;
        destSize = CameraFraming::RunnerTargetSize(move, base, stopSize, moveSize, maxSize) * canvasScale;
        // With dt 0.1 a size of 12 heading for 15 becomes 12.3; the clamp makes a frame longer
        // than one second land on the target instead of passing it.
        currSize += (destSize - currSize) * std::clamp(dt, 0.0f, 1.0f);
        engine::Vector3 h = hero->position();
        float focusY = h.y;
        if (auto manual = target_.nextManualNode ? target_.nextManualNode() : std::nullopt) {
            // Half the height left free by the HUD, the banner and the safe area, less a node's margin.
            const float unit = currSize / 960.0f;
            // At size 12 with no insets or banner and a bottom padding of 200: (1920 - 180 - 200)
            // / 2 * 0.0125 - 1.5 = 8.125 world units.
            const float free = (CameraFraming::kLayoutHeight - (safeAreaTop + topPadding + kHudTop) -
                                (bottomPadding + bannerHeight + safeAreaBottom)) / 2.0f * unit - kNodeMargin;
            focusY = CameraFraming::RunnerFocusY(h.y, manual->y, free);
        }
        destPos = {h.x, focusY, cam ? cam->gameObject()->position().z : currPos.z};
        currPos = engine::Vector3::Lerp(currPos, destPos, std::clamp(3.0f * dt, 0.0f, 1.0f));
    }
    // Until StartAt has run the camera object is left where it stands, though a followed hero
    // already moves currPos.
    if (inited && cam && currSize > 0.0f) {
        // A larger covered area below lowers the camera and so raises the hero on screen: bottom
        // 200, top 0 and size 12 give -100 * 12 / 960 = -1.25.
        float shift = (safeAreaTop + topPadding - bottomPadding - bannerHeight - safeAreaBottom) / 2.0f * currSize / 960.0f;
        cam->gameObject()->SetPosition(currPos + engine::Vector3(0.0f, shift, 0.0f));
        cam->SetOrthographicSize(currSize);
    }
    if (cam)
        if (Background* bg = Background::instance()) bg->SetCameraOrthoSize(cam->orthographicSize(), cam->gameObject()->position());
}

void RunnerCamera::LoadFields(const engine::TemplateFields& f) {
    if (auto* c = f.Get<engine::Camera>("camera")) camera = c;
    stopSize = f.Float("stopSize", stopSize);
    moveSize = f.Float("moveSize", moveSize);
    maxSize = f.Float("maxSize", maxSize);
}
