/*
 * Reduces each framing request to a world box, asks CameraFraming for the view and then jumps or
 * glides the camera to it. SetGame must come before the game's OnInit, since that event hooks up
 * the routine and hero listeners that lead to AdjustToRoutine. Routine and banner changes meet in
 * AdjustToBounds, which keeps the last box so that a later banner change can frame it again.
 */
#include "camera/LevelCamera.h"

#include "camera/Background.h"
#include "camera/CameraFraming.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/render/Screen.h"
#include "runtime/CharactersManager.h"
#include "runtime/Enemy.h"
#include "runtime/Game.h"
#include "runtime/Hero.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "ui/SafeArea.h"

TIBERON_COMPONENT(LevelCamera);

engine::Ref<LevelCamera> LevelCamera::instance_;

void LevelCamera::Awake() { instance_ = this; }

void LevelCamera::OnEnable() {
    if (!camera.get()) camera = gameObject()->GetComponent<engine::Camera>();
    banner_.Connect([this](bool shown, float height) { SetBanner(shown, height); });
}

void LevelCamera::OnDestroy() {
    engine::Tweens::Kill(gameObject());
    // Connections know when their lists are gone, so dropping them is always safe.
    initConnection_.Disconnect();
    routineCreateConnection_.Disconnect();
    charactersConnections_.DisconnectAll();
    heroConnections_.clear();
    banner_.Disconnect();
    game_ = nullptr;
    // A newer camera may have claimed the slot in Awake, so it is cleared only if it still holds
    // this one.
    if (instance_.get() == this) instance_ = nullptr;
}

void LevelCamera::SetGame(Game* game) {
    initConnection_.Disconnect();
    game_ = game;
    if (game) initConnection_ = game->OnInit.Add([this] { OnGameInit(); });
}

void LevelCamera::OnGameInit() {
    initConnection_.Disconnect();
    Game* g = game_.get();
    if (!g) return;
    if (RoutinesManager* rm = g->routinesManager.get())
        routineCreateConnection_ = rm->OnRoutineCreate.Add([this](Routine& r) { OnRoutineCreate(r); });
    if (CharactersManager* cm = g->charactersManager.get()) {
        charactersConnections_ += cm->OnHeroCreated.Add([this](Hero& h) { OnHeroCreated(h); });
        charactersConnections_ += cm->OnEnemyRemoved.Add([this](Enemy& e) { OnEnemyRemoved(e); });
    }
}

void LevelCamera::OnRoutineCreate(Routine& routine) {
    if (!routine.isMain) return;
    // One shot: after the main routine, further ones are reached through a hero's switch, not by
    // their creation.
    routineCreateConnection_.Disconnect();
    currentRoutine = &routine;
    AdjustToRoutine(&routine, false);
}

void LevelCamera::OnHeroCreated(Hero& hero) {
    // Each hero's subscription is stored with the hero, so OnEnemyRemoved can drop that one and
    // leave the others.
    heroConnections_.emplace_back(static_cast<Enemy*>(&hero),
                                  hero.OnSwitchToNode.Add([this](Enemy& e, Node& n) { OnHeroSwitchToNode(e, n); }));
}

void LevelCamera::OnEnemyRemoved(Enemy& enemy) {
    // Also sweeps out entries whose hero is already gone; an enemy that is not a hero matches no
    // entry.
    std::erase_if(heroConnections_, [&](const auto& entry) { return entry.first.get() == &enemy || !entry.first; });
}

void LevelCamera::OnHeroSwitchToNode(Enemy&, Node& node) {
    Routine* r = node.routine.get();
    // Switches within the framed routine stop here, so a glide under way is not restarted at every
    // node.
    if (!r || r == currentRoutine.get()) return;
    currentRoutine = r;
    AdjustToRoutine(r, true);
}

engine::Rect LevelCamera::WorldBounds(const Routine& routine) {
    Routine::Bounds b = routine.GetBounds();
    engine::GameObject* go = routine.gameObject();
    engine::Vector3 lo = go ? go->TransformPoint(b.min) : b.min, hi = go ? go->TransformPoint(b.max) : b.max;
    // A mirrored object can swap the corners: (3, 0) and (1, 2) are sorted into (1, 0) and (3, 2).
    engine::Vector3 mn = engine::Vector3::Min(lo, hi), mx = engine::Vector3::Max(lo, hi);
    return engine::Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
}

void LevelCamera::AdjustToRoutine(Routine* routine, bool animate) {
    if (!routine) return;
    AdjustToBounds(WorldBounds(*routine), animate);
}

void LevelCamera::UpdateBackground() {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    if (Background* bg = Background::instance()) bg->SetCameraOrthoSize(cam->orthographicSize(), cam->gameObject()->position());
}

void LevelCamera::SetBanner(bool shown, float height) {
    bannerShown_ = shown;
    bannerHeight_ = height;
    // The routine is measured afresh; the stored box serves when AdjustToBounds was called without
    // a routine. With neither, the state waits for the first framing.
    if (Routine* r = currentRoutine.get()) AdjustToRoutine(r, false);
    else if (hasBounds_) AdjustToBounds(bounds_, false);
}

void LevelCamera::AdjustToBounds(const engine::Rect& bounds, bool animate) {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    bounds_ = bounds;
    hasBounds_ = true;
    const engine::Screen& screen = engine::Screen::Current();
    auto view = CameraFraming::FrameLevel(bounds, screen.width(), screen.height(), SafeArea::GetSafeArea(),
                                          bannerShown_ ? bannerHeight_ : 0.0f);
    engine::GameObject* go = cam->gameObject();
    engine::Vector3 target{view.position.x, view.position.y, go->position().z};
    // Ends a glide still running, which would otherwise keep pulling the camera away from the new
    // target.
    engine::Tweens::Kill(go);
    if (!animate) {
        go->SetPosition(target);
        cam->SetOrthographicSize(view.orthographicSize);
        UpdateBackground();
        return;
    }
    engine::Tweens::Move(go, target, kGlideSeconds).SetEase(engine::Ease::InOutQuad).SetUnscaled();
    // The tween holds a Ref, not the raw pointer, so its callbacks can notice that the camera has
    // gone.
    engine::Ref<engine::Camera> ref = cam;
    engine::Tweens::FloatFrom(
        go->lifeToken(), [ref] { return ref ? ref->orthographicSize() : 0.0f; }, view.orthographicSize, kGlideSeconds,
        [this, ref](float s) {
            if (!ref) return;
            ref->SetOrthographicSize(s);
            UpdateBackground();
        })
        .SetEase(engine::Ease::InOutQuad)
        .SetUnscaled();
}
