#pragma once
// Component: behaviour attached to a GameObject, with a small lifecycle the engine drives:
//   Awake      once, when the component is created (after template fields are loaded)
//   OnEnable   each time it becomes enabled and its object active in the hierarchy
//   Start      once, before its first Update
//   Update     every frame while enabled and active
//   LateUpdate every frame after all Updates and the frame's coroutine steps
//   OnDisable  when it stops being enabled/active (also before destruction)
//   OnDestroy  once, when its object (or the component) is destroyed at the frame's end
// Deferred routines started here belong to this component and stop when it is destroyed.
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "engine/Coroutine.h"
#include "engine/Json.h"
#include "engine/ObjectPool.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class TemplateFields;

using CoroutineId = long long;

class Component {
public:
    Component() = default;
    virtual ~Component();
    // Components live in the object pool (every type made from the registry is small).
    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::Free(p, size); }
    // The pool's blocks are 16-byte aligned; a type that asks for more comes from the heap.
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy (what decides whether it updates).
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    // Starts a routine now; it runs until its first wait before this returns.
    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Template loading: read this component's fields. References to other objects of the
    // template are resolved through `fields`.
    virtual void LoadFields(const TemplateFields& fields);

    // Made on first use: most components are never watched by a handle.
    std::weak_ptr<ObjectLife> lifeToken() const {
        if (!life_) life_ = MakeObjectLife();
        return life_;
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only tell the engine that this type has no per-frame work, so it stops
    // visiting the component; an override must not call them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    // Started, enabled, its object active and not marked for destruction: what the frame's
    // update loops ask, from this component's own flags (OnEnable delivered and not yet
    // matched by OnDisable says enabled and active), so they need not visit its object.
    bool RunsEachFrame() const { return started_ && enabledCalled_ && !destroyed_; }

    GameObject* gameObject_ = nullptr;
    mutable std::shared_ptr<ObjectLife> life_;  // see lifeToken
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyed_ = false;      // marked for destruction
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool startedCoroutine_ = false;  // ever started a routine (destruction stops them only then)
    std::uint64_t order_ = 0;        // creation serial: the per-frame lists run in this order
};

}  // namespace engine
