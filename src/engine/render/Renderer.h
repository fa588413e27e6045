#pragma once
// Renderer: base of every component that draws in the scene. The scene renderer draws them by
// sorting layer (in the order of SceneRenderer's layer list), then order in layer, then from
// far to near (larger z first), then in hierarchy order. Overlay renderers (screen-space
// canvases) draw after every camera, on top, ordered by their order in layer.
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {

class DrawContext;
namespace platform {
class RenderDevice;
}
class Screen;

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Draws for one camera. Called only while active and enabled.
    virtual void Draw(const DrawContext& context) = 0;
    // Screen-space overlays draw without a camera.
    virtual bool overlay() const { return false; }
    virtual void DrawOverlay(platform::RenderDevice&, const Screen&) {}

    // Changes whenever what Draw would draw changes (cached camera pictures compare it). The
    // default changes every frame, so a renderer that does not say otherwise is always redrawn.
    virtual std::uint64_t DrawSignature() const;

    // Reads "sortingLayer" and "sortingOrder".
    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
