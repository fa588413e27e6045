#pragma once
// Engine: the scene graph and the frame loop. It owns every GameObject, the frame clock,
// the deferred routines, the tweens and the scenes. One frame (Tick) runs, in order:
//   web requests, Start for new components, Update, coroutine steps, tweens, LateUpdate, the draw hook,
//   end-of-frame coroutine steps, destruction of marked objects, then a pending scene load.
// Structural changes requested during the frame (Destroy, LoadScene) happen at those points.
// Game code reaches the running engine through Engine::Current() (set by the constructor,
// restored by the destructor), so tests can run their own engine in isolation.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/CoroutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/web/WebRequests.h"

namespace engine {

class GameObject;
class Component;
class TweenManager;

enum class FramePhase { Idle, Start, Update, Coroutines, Tweens, LateUpdate, Draw, EndOfFrame, Cleanup };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs one frame of `unscaledDelta` real seconds; `draw` false leaves out the draw hook.
    void Tick(float unscaledDelta, bool draw = true);
    // Runs one shown frame: frameSteps() ticks of `unscaledDelta` each, only the last of them
    // drawn. `beforeLaterTicks` runs before every tick after the first (the input's next
    // frame, so a press is seen once).
    void Frame(float unscaledDelta, const std::function<void()>& beforeLaterTicks = nullptr);
    // How many whole frames each shown frame runs (fast-forward: 2 or 4; normally 1). Every
    // tick is an ordinary fixed frame, so what happens does not depend on it.
    static constexpr int kMaxFrameSteps = 8;
    void SetFrameSteps(int steps) { frameSteps_ = steps < 1 ? 1 : steps > kMaxFrameSteps ? kMaxFrameSteps : steps; }
    int frameSteps() const { return frameSteps_; }
    // Runs `frames` frames of a fixed step (headless players and tests).
    void RunFrames(int frames, float step = 1.0f / 60.0f);
    // Runs frames until `done` or until `maxFrames` ran; returns whether done became true.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, float step = 1.0f / 60.0f);
    // Called between LateUpdate and the end-of-frame phase (the renderer draws here).
    void SetDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

    // Asks whoever runs the frames to stop after this frame and end the program with `status`
    // (the first request wins).
    void RequestQuit(int status = 0) {
        if (!quitStatus_) quitStatus_ = status;
    }
    const std::optional<int>& quitRequest() const { return quitStatus_; }

    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    FramePhase phase() const { return phase_; }
    CoroutineScheduler& coroutines() { return coroutines_; }
    TweenManager& tweens() { return *tweens_; }
    SceneManager& scenes() { return scenes_; }
    // The web requests, advanced at the start of every frame.
    WebRequests& web() { return web_; }

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent);
    std::vector<GameObject*> roots() const;
    size_t objectCount() const { return objects_.size() - freeSlots_; }
    // Root object with this name in the live scene, or nullptr.
    GameObject* FindRoot(std::string_view name) const;
    // Marks every object (persistent ones too when includePersistent) and flushes at once.
    void DestroyAll(bool includePersistent);
    // Frees everything marked for destruction now (the end-of-frame point).
    void FlushDestroyed();
    // Counts the destruction points that freed something: while it stays the same, every
    // object and component seen alive before is still alive.
    std::uint64_t destructions() const { return destructions_; }
    // Changes whenever an object is re-parented or one marked with StampTransformChanges
    // changes its local transform. While it holds, an object whose parent is marked keeps its
    // place in its grandparent's space as long as its own local position stays, so that place
    // can be cached.
    std::uint64_t hierarchyStamp() const { return reparentingsAndInnerMoves_; }

private:
    friend class GameObject;
    friend class Component;

    void MarkDestroy(GameObject* object);
    void MarkDestroy(Component* component);
    void RegisterForUpdate(Component* c);
    // Puts a component that has just started into a per-frame list at its place by creation
    // order. Most start in the order they were made, after everything listed; one that waited
    // on an inactive object goes back among the older ones, so the lists run in creation order
    // whatever became active when.
    static void Enlist(std::vector<Component*>& list, Component* c);
    // A component was enabled (its OnEnable delivered): it may start in the next Start phase.
    void NoteEnabled() { startDue_ = true; }
    void NotifyDestroyed(GameObject* object);

    FrameTime time_;
    FramePhase phase_ = FramePhase::Idle;
    CoroutineScheduler coroutines_;
    std::unique_ptr<TweenManager> tweens_;
    SceneManager scenes_;
    WebRequests web_;
    std::function<void()> drawHook_;
    std::optional<int> quitStatus_;
    int frameSteps_ = 1;

    // Every object in creation order; freed objects leave an empty slot until the next
    // compaction, so a destruction costs nothing in proportion to the whole scene.
    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t freeSlots_ = 0;
    std::vector<GameObject*> pendingObjectDestroys_;  // objects marked since the last flush
    // Started components with per-frame work, in the order they were made: one list per phase,
    // so a component that has only one of them is not visited in the other, and one that waits
    // unstarted on an inactive object is visited in neither.
    std::vector<Component*> updateList_;
    std::vector<Component*> lateUpdateList_;
    std::vector<Component*> pendingStart_;
    // Whether a component may have become ready to start since the last look at pendingStart_
    // (one was made, or one was enabled): components that wait on an inactive object are not
    // looked at every frame.
    bool startDue_ = false;
    std::vector<Component*> pendingComponentDestroys_;
    std::vector<Component*> destroyComps_;  // NotifyDestroyed's copies of the lists it walks
    std::vector<GameObject*> destroyKids_;
    bool destroyPending_ = false;
    std::uint64_t destructions_ = 0;
    std::uint64_t reparentingsAndInnerMoves_ = 0;
    std::uint64_t nextOrder_ = 0;  // creation serial of the next component
    Engine* previous_ = nullptr;
    // Makes `engine` the current one (nullptr: none), its clock the one Time reads.
    static void MakeCurrent(Engine* engine);
};

}  // namespace engine
