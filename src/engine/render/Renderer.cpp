/*
 * Supplies the renderers' shared defaults: the sorting fields read from a template, and a draw
 * signature that mixes in the frame number, so it differs each frame.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/render/SignatureHash.h"

namespace engine {

std::uint64_t Renderer::DrawSignature() const {
    return SignatureHash().Add(static_cast<const void*>(this)).Add(static_cast<std::uint64_t>(Time::frameCount())).value();
}

void Renderer::LoadFields(const TemplateFields& f) {
    f.StringInto("sortingLayer", sortingLayerName);
    sortingOrder = f.Int("sortingOrder", sortingOrder);
}

}  // namespace engine
