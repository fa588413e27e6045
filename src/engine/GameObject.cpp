/*
 * Maintains the tree of named objects: parent links, local and world transforms, active state and
 * the components attached to each. World values are computed on demand by walking the parent
 * chain, so moving a parent needs no update of its descendants. Active state is instead stored per
 * object and pushed down the tree, delivering OnEnable and OnDisable on the way. The engine owns
 * the objects and destroys them later; Destroy here only marks them. Component registration and
 * the change stamp also live in the engine.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {
namespace {
constexpr float kDegToRad = 0.017453292f;

Vector3 RotateZ(const Vector3& v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
Vector3 Rotate(const Vector3& v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c, v.z}; }
// A scale of 0 flattens its axis and has no inverse, so that coordinate becomes 0 instead of
// infinity or NaN.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& e = parent ? parent->engine() : Engine::Current();
    return e.CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
    if (object) object->engine().MarkDestroy(object);
}

// A component not yet attached has no engine to reach and is ignored.
void GameObject::Destroy(Component* component) {
    if (component && component->gameObject()) component->gameObject()->engine().MarkDestroy(component);
}

// Refuses a parent that is this object or lies below it: a cycle would make the walks up the
// parent chain endless.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before parent_ changes, since both are computed through the old parent chain.
    Vector3 world = position();
    float worldRot = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        // A late arrival under a marked parent must be marked too, or it would outlive that parent
        // and keep a dangling parent_.
        if (parent_->destroyed_) engine_->MarkDestroy(this);
    }
    ++engine_->reparentingsAndInnerMoves_;
    if (worldPositionStays) {
        SetPosition(world);
        SetRotation(worldRot);
    }
    // Comes last, so OnEnable and OnDisable handlers already see the new parent and position. A
    // root counts as having an active parent.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::GetChild(int index) const {
    return (index >= 0 && index < childCount()) ? children_[static_cast<size_t>(index)] : nullptr;
}

// Walks one name per level, taking the first live child that matches: "a/b" finds child a, then
// its child b. An empty path gives nullptr, and a trailing slash is ignored.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* ch : cur->children_)
            if (ch->name_ == part && !ch->destroyed_) {
                next = ch;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// The index counts places after this object is taken out: with A, B, C, moving A to 1 gives B, A,
// C. Out-of-range values go to the nearest end.
void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    if (stampsChanges_) NoteStampedTransformChange();
    if (degrees == 0.0f) {
        rotCos_ = 1.0f;
        rotSin_ = 0.0f;
    } else {
        float r = degrees * kDegToRad;
        rotCos_ = std::cos(r);
        rotSin_ = std::sin(r);
    }
}

// Applies each level's transform from this object up to the root, so the result is in world space.
Vector3 GameObject::TransformPoint(const Vector3& local) const {
    Vector3 v = local;
    for (const GameObject* o = this; o; o = o->parent_) v = o->TransformPointToParent(v);
    return v;
}

// The order is scale, rotate, move. With scale 2, a local rotation of 90 and position (10, 0, 0),
// the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
Vector3 GameObject::TransformPointToParent(const Vector3& local) const {
    Vector3 v = Vector3::Scale(local, localScale_);
    if (rotSin_ != 0.0f || rotCos_ != 1.0f) v = Rotate(v, rotCos_, rotSin_);
    return v + localPosition_;
}

// Undoes the ancestors first, from the root down, then this level's steps in reverse: move,
// rotate, scale.
Vector3 GameObject::InverseTransformPoint(const Vector3& world) const {
    Vector3 w = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = Rotate(w - localPosition_, rotCos_, -rotSin_);
    return {SafeDiv(v.x, localScale_.x), SafeDiv(v.y, localScale_.y), SafeDiv(v.z, localScale_.z)};
}

// Only rotation applies, so the vector keeps its length whatever the scales and positions.
Vector3 GameObject::TransformDirection(const Vector3& local) const { return RotateZ(local, rotation()); }

Vector3 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void GameObject::SetPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    if (stampsChanges_) NoteStampedTransformChange();
}

float GameObject::rotation() const { return localRotation_ + (parent_ ? parent_->rotation() : 0.0f); }

void GameObject::SetRotation(float worldDegrees) {
    localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
    if (stampsChanges_) NoteStampedTransformChange();
}

void GameObject::NoteStampedTransformChange() { ++engine_->reparentingsAndInnerMoves_; }

Vector3 GameObject::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Descendants depend on this object only through this flag, so if it holds, the whole subtree
    // can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Copy: a handler may add components or children.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.push_back(c.get());
    for (auto* c : comps)
        if (c->awoken_) UpdateComponentEnabled(*c);
    std::vector<GameObject*> kids = children_;
    for (auto* ch : kids) ch->RefreshActive(activeInHierarchy_);
}

// enabledCalled_ records which call was delivered last, so the two alternate. It is set before the
// handler runs, so a handler that toggles the state again does not get the same call twice.
void GameObject::UpdateComponentEnabled(Component& c) {
    bool should = c.enabled_ && activeInHierarchy_ && !c.destroyed_;
    if (should && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        // Makes the engine look through its waiting components again; otherwise this one might
        // never get Start.
        engine_->NoteEnabled();
        c.OnEnable();
    } else if (!should && c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
}

// With awaken false the component is owned but dormant: no handlers and no registration until
// Awaken is called.
Component* GameObject::Attach(std::unique_ptr<Component> component, bool awaken) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (awaken) Awaken(*raw);
    return raw;
}

void GameObject::Awaken(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    // Registering before Awake gives this component an earlier place in the update order than
    // those its Awake adds.
    engine_->RegisterForUpdate(&c);
    c.Awake();
    UpdateComponentEnabled(c);
}

void GameObject::DontDestroyOnLoad() {
    // DestroyAll checks the persistent flag on roots only, so the object must become a root to be
    // spared.
    if (parent_) SetParent(nullptr, true);
    persistent_ = true;
}

}  // namespace engine
