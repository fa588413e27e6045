/*
 * Holds the parts of Component that need the engine or the game object: enabled state, coroutine
 * calls passed to the engine's scheduler, and the default hooks.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

namespace engine {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake only the flag is stored.
    if (gameObject_ && awoken_) gameObject_->UpdateComponentEnabled(*this);
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
    // 0 means nothing was started, and StopCoroutine ignores it.
    if (destroyed_) return 0;
    startedCoroutine_ = true;
    return Engine::Current().coroutines().Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) {
    if (id) Engine::Current().coroutines().Stop(id);
}

void Component::StopAllCoroutines() { Engine::Current().coroutines().StopAllOf(this); }

void Component::LoadFields(const TemplateFields&) {}

// Reached only when a type doesn't override it.
void Component::Update() { hasUpdate_ = false; }
void Component::LateUpdate() { hasLateUpdate_ = false; }

}  // namespace engine
