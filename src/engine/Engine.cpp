#include "engine/Engine.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"

namespace engine {
namespace {
Engine*& CurrentRef() {
    static Engine* current = nullptr;
    return current;
}
}  // namespace

// Changes pointer and clock together, so that Time reads the clock of the current engine; nullptr
// selects the idle clock.
void Engine::MakeCurrent(Engine* engine) {
    CurrentRef() = engine;
    Time::clock_ = engine ? &engine->time_ : &Time::kIdle;
}

Engine::Engine() : tweens_(std::make_unique<TweenManager>()), scenes_(*this) {
    previous_ = CurrentRef();
    MakeCurrent(this);
}

Engine::~Engine() {
    Engine* before = CurrentRef();
    MakeCurrent(this);  // OnDestroy handlers may reach for the current engine
    DestroyAll(true);
    tweens_->Clear();
    // If another engine was current, it stays so; only when this one was does the role go back to
    // previous_.
    MakeCurrent(before == this ? previous_ : before);
}

Engine& Engine::Current() {
    Engine* e = CurrentRef();
    if (!e) {
        // No engine yet (a tool or test touching scene code): one lives for the process.
        static Engine fallback;
        e = &fallback;
    }
    return *e;
}

Engine* Engine::CurrentOrNull() { return CurrentRef(); }

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = obj.get();
    // The slot number lets FlushDestroyed free the object without searching the list.
    raw->slotIndex_ = objects_.size();
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        if (parent->destroyed_) MarkDestroy(raw);
    }
    return raw;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o && !o->parent_ && !o->destroyed_) out.push_back(o.get());
    return out;
}

GameObject* Engine::FindRoot(std::string_view name) const {
    for (auto& o : objects_)
        if (o && !o->parent_ && !o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

void Engine::RegisterForUpdate(Component* c) {
    c->order_ = nextOrder_++;
    pendingStart_.push_back(c);
    startDue_ = true;
}

void Engine::Enlist(std::vector<Component*>& list, Component* c) {
    if (list.empty() || list.back()->order_ < c->order_) {
        list.push_back(c);
        return;
    }
    auto at = std::upper_bound(list.begin(), list.end(), c->order_,
                               [](std::uint64_t o, const Component* other) { return o < other->order_; });
    list.insert(at, c);
}

// An object is queued just once, which matters because FlushDestroyed adds the queue's length to
// freeSlots_. The walk goes on into the children even when the object was marked before.
void Engine::MarkDestroy(GameObject* object) {
    if (!object) return;
    if (!object->destroyed_) pendingObjectDestroys_.push_back(object);
    object->destroyed_ = true;
    for (auto* ch : object->children_) MarkDestroy(ch);
    destroyPending_ = true;
}

void Engine::MarkDestroy(Component* component) {
    if (!component || component->destroyed_) return;
    component->destroyed_ = true;
    pendingComponentDestroys_.push_back(component);
    destroyPending_ = true;
}

void Engine::NotifyDestroyed(GameObject* object) {
    // Top-down: disable, then destroy, every component of the subtree. Handlers may add
    // components or move children, so each level works from a copy of its lists, kept on a
    // stack shared by the levels (no allocation once it has grown).
    const size_t compBase = destroyComps_.size();
    for (auto& c : object->components_) destroyComps_.push_back(c.get());
    const size_t compEnd = destroyComps_.size();
    for (size_t i = compBase; i < compEnd; ++i) {
        Component* c = destroyComps_[i];
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        c->destroyed_ = true;
        if (c->startedCoroutine_) coroutines_.StopAllOf(c);
        if (c->awoken_) c->OnDestroy();
    }
    destroyComps_.resize(compBase);
    if (object->children_.empty()) return;
    const size_t kidBase = destroyKids_.size();
    destroyKids_.insert(destroyKids_.end(), object->children_.begin(), object->children_.end());
    const size_t kidEnd = destroyKids_.size();
    // Indexes rather than iterators, since the recursive call pushes its own children and may move
    // the storage. With two children at the top level and three below, this level holds 0 and 1;
    // the nested one uses 2 to 4, then cuts back to size 2.
    for (size_t i = kidBase; i < kidEnd; ++i) {
        GameObject* ch = destroyKids_[i];
        ch->destroyed_ = true;
        NotifyDestroyed(ch);
    }
    destroyKids_.resize(kidBase);
}

void Engine::FlushDestroyed() {
    if (destroyPending_) ++destructions_;
    FramePhase before = phase_;
    phase_ = FramePhase::Cleanup;
    for (int round = 0; destroyPending_ && round < 64; ++round) {
        destroyPending_ = false;
        // Single components first.
        std::vector<Component*> lone;
        lone.swap(pendingComponentDestroys_);
        for (auto* c : lone) {
            GameObject* go = c->gameObject_;
            if (go->destroyed_) continue;  // goes with its object below
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            if (c->startedCoroutine_) coroutines_.StopAllOf(c);
            if (c->awoken_) c->OnDestroy();
        }
        // Tops of the marked subtrees, in the order they were marked.
        std::vector<GameObject*> marked;
        marked.swap(pendingObjectDestroys_);
        std::vector<GameObject*> victims;
        for (auto* o : marked)
            if (!(o->parent_ && o->parent_->destroyed_)) victims.push_back(o);
        for (auto* v : victims) NotifyDestroyed(v);
        for (auto* v : victims)
            if (v->parent_ && !v->parent_->destroyed_) std::erase(v->parent_->children_, v);
        auto dead = [](Component* c) { return c->destroyed_; };
        std::erase_if(updateList_, dead);
        std::erase_if(lateUpdateList_, dead);
        std::erase_if(pendingStart_, dead);
        // Free single components from live objects.
        for (auto* c : lone) {
            GameObject* go = c->gameObject_;
            if (go->destroyed_) continue;
            std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        // Free every object of the marked subtrees (all of them are in `marked`).
        for (auto* o : marked) objects_[o->slotIndex_].reset();
        freeSlots_ += marked.size();
        if (freeSlots_ > 64 && freeSlots_ * 4 > objects_.size()) {
            std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
            for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slotIndex_ = i;
            freeSlots_ = 0;
        }
    }
    phase_ = before;
}

void Engine::DestroyAll(bool includePersistent) {
    for (auto& o : objects_)
        if (o && !o->parent_ && (includePersistent || !o->persistent_)) MarkDestroy(o.get());
    FlushDestroyed();
}

namespace {
inline void PrefetchAhead(const std::vector<Component*>& list, size_t i) {
    if (i + 16 < list.size()) __builtin_prefetch(list[i + 16]);
    if (i + 8 < list.size()) __builtin_prefetch(list[i + 8]->gameObject());
}
}  // namespace

void Engine::Tick(float unscaledDelta, bool draw) {
    Engine* before = CurrentRef();
    MakeCurrent(this);

    FrameTime& t = time_;
    float dt = std::clamp(unscaledDelta, 0.0f, t.maximumDeltaTime);
    t.frameCount += 1;
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    if (t.deltaTime > 0.0f) {
        t.runningSmoothDelta = t.runningSmoothDelta <= 0.0f ? t.deltaTime : t.runningSmoothDelta * 0.8f + t.deltaTime * 0.2f;
        t.smoothDeltaTime = t.runningSmoothDelta;
    } else {
        t.smoothDeltaTime = 0.0f;
    }
    t.unscaledTime += dt;
    t.time += t.deltaTime;

    web_.Poll();
    phase_ = FramePhase::Start;
    if (startDue_) {
        // Components that cannot start yet wait in the list until one is enabled or made.
        startDue_ = false;
        bool startedSome = false;
        for (size_t i = 0; i < pendingStart_.size(); ++i) {
            Component* c = pendingStart_[i];
            if (c->destroyed_ || c->started_ || !c->enabled_ || !c->gameObject_ || !c->gameObject_->activeInHierarchy_) continue;
            c->started_ = true;
            startedSome = true;
            // Only started components sit in the per-frame lists: one that waits on an inactive
            // object costs the frame loops nothing.
            if (c->hasUpdate_) Enlist(updateList_, c);
            if (c->hasLateUpdate_) Enlist(lateUpdateList_, c);
            c->Start();
        }
        // The destroyed ones also leave at the destruction point.
        if (startedSome) std::erase_if(pendingStart_, [](Component* c) { return c->started_ || c->destroyed_; });
    }

    phase_ = FramePhase::Update;
    const size_t n = updateList_.size();
    bool idleUpdate = false;
    for (size_t i = 0; i < n && i < updateList_.size(); ++i) {
        // A large scene's components are spread over the heap: fetch the ones a few places
        // ahead (and their objects) while this one runs, so the loop does not wait on memory.
        PrefetchAhead(updateList_, i);
        Component* c = updateList_[i];
        if (!c->hasUpdate_) continue;
        if (c->RunsEachFrame()) {
            c->Update();
            idleUpdate |= !c->hasUpdate_;
        }
    }
    // Components with no per-frame work of a phase leave its list (they still get Start and
    // OnDestroy).
    if (idleUpdate) std::erase_if(updateList_, [](Component* c) { return !c->hasUpdate_; });

    phase_ = FramePhase::Coroutines;
    coroutines_.Run(CoroutinePhase::Frame);

    phase_ = FramePhase::Tweens;
    tweens_->Update(t.deltaTime, t.unscaledDeltaTime);

    phase_ = FramePhase::LateUpdate;
    const size_t m = lateUpdateList_.size();
    bool idleLate = false;
    for (size_t i = 0; i < m && i < lateUpdateList_.size(); ++i) {
        PrefetchAhead(lateUpdateList_, i);
        Component* c = lateUpdateList_[i];
        if (!c->hasLateUpdate_) continue;
        if (c->RunsEachFrame()) {
            c->LateUpdate();
            idleLate |= !c->hasLateUpdate_;
        }
    }
    if (idleLate) std::erase_if(lateUpdateList_, [](Component* c) { return !c->hasLateUpdate_; });

    phase_ = FramePhase::Draw;
    if (draw && drawHook_) drawHook_();

    phase_ = FramePhase::EndOfFrame;
    coroutines_.Run(CoroutinePhase::EndOfFrame);

    FlushDestroyed();
    phase_ = FramePhase::Cleanup;
    scenes_.ProcessPending();
    phase_ = FramePhase::Idle;

    MakeCurrent(before ? before : this);
}

void Engine::Frame(float unscaledDelta, const std::function<void()>& beforeLaterTicks) {
    // The count is taken once: a frame that changes it (the play ends) still ends drawn.
    const int steps = frameSteps_;
    for (int i = 0; i < steps; ++i) {
        if (i > 0 && beforeLaterTicks) beforeLaterTicks();
        Tick(unscaledDelta, i + 1 == steps);
    }
}

void Engine::RunFrames(int frames, float step) {
    for (int i = 0; i < frames; ++i) Tick(step);
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames, float step) {
    // Tested before each frame and once after the last, so maxFrames = 0 still reports whether
    // done holds.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Tick(step);
    }
    return done();
}

}  // namespace engine
