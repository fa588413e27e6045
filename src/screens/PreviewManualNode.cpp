/*
 * Replaces only the choice of materials; the base class decides when they are taken and loads the
 * renderers.
 */
#include "screens/PreviewManualNode.h"

#include "engine/ComponentRegistry.h"
#include "screens/PreviewRoutinesManager.h"

TIBERON_COMPONENT(PreviewManualNode);

void PreviewManualNode::TakeMaterials(const PreviewRoutinesManager& manager) {
    if (auto* b = back.get()) b->material = manager.previewManualBackMaterial;
    if (auto* f = frame.get()) f->material = manager.previewManualFrameMaterial;
}
