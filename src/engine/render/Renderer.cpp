#include "engine/render/Renderer.h"

#include "engine/TemplateFields.h"

namespace engine {

void Renderer::LoadFields(const TemplateFields& f) {
    sortingLayerName = f.String("sortingLayer", sortingLayerName);
    sortingOrder = f.Int("sortingOrder", sortingOrder);
}

}  // namespace engine
