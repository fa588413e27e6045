#pragma once
// Ref<T>: a weak handle to a scene object or component. It reads as nullptr once the target
// has been destroyed (at the frame's destruction point), so holders never dangle.
#include <memory>

#include "engine/ObjectPool.h"

namespace engine {

// Shared life token: every object and component owns one; handles watch it.
struct ObjectLife {};

// A new life token, from the pool of scene objects: made as the handles of a new object are
// set, it lies near the objects it speaks for, whose handles are read together with them.
inline std::shared_ptr<ObjectLife> MakeObjectLife() {
    return std::allocate_shared<ObjectLife>(ObjectPool::Allocator<ObjectLife>());
}

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit null
    Ref(T* target) { Reset(target); }  // NOLINT: implicit from a live pointer
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life()), ptr_(other.raw()) {}  // NOLINT

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? target->lifeToken() : std::weak_ptr<ObjectLife>();
    }

    T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

    // For conversions between handle types only.
    const std::weak_ptr<ObjectLife>& life() const { return life_; }
    T* raw() const { return ptr_; }

private:
    std::weak_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
