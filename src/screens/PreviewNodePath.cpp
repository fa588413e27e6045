/*
 * On waking, gives the sprite renderers on the line and arrow objects the manager's shared frame
 * material; with no live manager they keep the materials they have.
 */
#include "screens/PreviewNodePath.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/PreviewRoutinesManager.h"

TIBERON_COMPONENT(PreviewNodePath);

void PreviewNodePath::Awake() {
    NodePath::Awake();
    const PreviewRoutinesManager* manager = PreviewRoutinesManager::instance();
    if (!manager) return;
    for (const engine::Ref<engine::GameObject>& piece : {image, arrow})
        if (engine::GameObject* o = piece.get())
            for (auto* r : o->GetComponents<engine::SpriteRenderer>()) r->material = manager->previewFrameMaterial;
}
