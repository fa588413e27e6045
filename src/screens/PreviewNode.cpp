/*
 * Loads two optional renderers and, on waking, points them at the live manager's shared materials,
 * so later colour changes reach them without further calls.
 */
#include "screens/PreviewNode.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "screens/PreviewRoutinesManager.h"

TIBERON_COMPONENT(PreviewNode);

void PreviewNode::LoadFields(const engine::TemplateFields& fields) {
    Node::LoadFields(fields);
    if (auto* r = fields.Get<engine::SpriteRenderer>("back")) back = r;
    if (auto* r = fields.Get<engine::SpriteRenderer>("frame")) frame = r;
}

void PreviewNode::Awake() {
    Node::Awake();
    // The manager's materials must exist by now, since the pointers are taken once.
    if (const PreviewRoutinesManager* manager = PreviewRoutinesManager::instance()) TakeMaterials(*manager);
}

void PreviewNode::TakeMaterials(const PreviewRoutinesManager& manager) {
    if (auto* b = back.get()) b->material = manager.previewBackMaterial;
    if (auto* f = frame.get()) f->material = manager.previewFrameMaterial;
}
