#pragma once
// GameObject: a node of the scene tree. It has a name, a parent and children, a local
// transform (position, rotation in degrees about the view axis, full 3-vector scale), an
// active flag, and components. Objects are owned by the Engine: create them with Create and
// remove them with Destroy, which takes effect at the end of the frame (children first
// notified, then the whole subtree freed). Keep Ref<GameObject> across frames, not pointers.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectPool.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {

class Engine;

class GameObject {
public:
    // New object under `parent` (nullptr: a root object of the current scene).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Marks the object and its subtree for destruction at the end of this frame.
    static void Destroy(GameObject* object);
    // Destroys one component at the end of this frame.
    static void Destroy(Component* component);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::Free(p, size); }
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // --- hierarchy ---
    GameObject* parent() const { return parent_; }
    // Keeps the world position when worldPositionStays, else keeps the local transform.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // Direct child by name, or a "A/B/C" path of names; nullptr when absent.
    GameObject* Find(std::string_view path) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const GameObject* ancestor) const;

    // --- transform ---
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        if (stampsChanges_) NoteStampedTransformChange();
    }
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        if (stampsChanges_) NoteStampedTransformChange();
    }

    Vector3 position() const;  // world
    void SetPosition(const Vector3& world);
    float rotation() const;    // world degrees
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;
    Vector3 TransformPoint(const Vector3& local) const;
    // From now on, changes to this object's local transform advance the engine's hierarchy
    // stamp: for objects whose children cache their place in this object's parent's space.
    void StampTransformChanges() { stampsChanges_ = true; }
    // One step of TransformPoint: a point in this object's space to its parent's space.
    Vector3 TransformPointToParent(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;  // rotation only

    // --- activity ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool isDestroyed() const { return destroyed_; }

    // --- components ---
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), /*awaken=*/true);
        return raw;
    }
    // Adds an already made component; awaken=false leaves Awake/OnEnable to the caller
    // (templates awaken a whole tree after loading its fields).
    Component* Attach(std::unique_ptr<Component> component, bool awaken);
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included; includeInactive=false skips inactive objects.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Survives scene loads (only root objects can; a child is moved to the root).
    void DontDestroyOnLoad();
    bool persistent() const { return persistent_; }

    // Made on first use: most parts of a template are never watched by a handle.
    std::weak_ptr<ObjectLife> lifeToken() const {
        if (!life_) life_ = MakeObjectLife();
        return life_;
    }
    Engine& engine() const { return *engine_; }

private:
    friend class Engine;
    friend class Templates;
    friend class Component;
    GameObject(Engine& engine, std::string name);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void RefreshActive(bool parentActive);
    void Awaken(Component& c);
    void UpdateComponentEnabled(Component& c);
    void NoteStampedTransformChange();

    // What world transforms and the frame's update loop read comes first, in one cache line:
    // a crowd visits thousands of objects a frame.
    GameObject* parent_ = nullptr;
    Vector3 localPosition_;
    float rotCos_ = 1.0f;  // cached cos/sin of localRotation_: world transforms are hot
    float rotSin_ = 0.0f;
    Vector3 localScale_ = Vector3::One();
    float localRotation_ = 0.0f;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool stampsChanges_ = false;  // see StampTransformChanges
    Engine* engine_;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    size_t slotIndex_ = 0;  // place in the engine's object list
    mutable std::shared_ptr<ObjectLife> life_;  // see lifeToken
};

}  // namespace engine
