/*
 * Publishes the latest awakened instance and takes the camera from its own object; a replaced
 * instance leaves its successor registered when destroyed.
 */
#include "camera/EditorCamera.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

TIBERON_COMPONENT(EditorCamera);

engine::Ref<EditorCamera> EditorCamera::instance_;

void EditorCamera::Awake() {
    instance_ = this;
    camera = gameObject()->GetComponent<engine::Camera>();
}

void EditorCamera::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}
