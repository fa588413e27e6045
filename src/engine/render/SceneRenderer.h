#pragma once
// SceneRenderer: draws a frame of the running engine's scene on a device. Cameras draw in
// order of depth; each draws the active renderers of the layers it sees, sorted (see
// Renderer). Screen-space overlays follow. When the first camera asks for cacheDrawing, the
// leading draws that stood still since the last frame are kept in an offscreen picture and
// copied, and only the draws after the first change are made again. Install it as the engine's draw hook; the caller
// presents the frame (after taking a screenshot, if it wants one).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/render/Screen.h"

namespace engine {

class Engine;
class Renderer;
class Camera;
class DrawContext;
namespace platform {
class RenderDevice;
}

class SceneRenderer {
public:
    SceneRenderer(Engine& engine, platform::RenderDevice& device);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Sets the engine's draw hook to Render().
    void Install();
    void Render();

    // Sorting layers from back to front; unknown names sort as "Default".
    void SetSortingLayers(std::vector<std::string> names) { layers_ = std::move(names); }
    int SortingLayerIndex(const std::string& name) const;
    // Colour of the screen where no camera clears.
    Color clearColor = Color::Black();

    Screen& screen() { return screen_; }
    // The device layer that holds a caching first camera's picture.
    static constexpr int kCacheLayer = 1;
    // Renderers drawn in the last frame, in draw order (for tests and statistics).
    const std::vector<Renderer*>& lastDrawn() const { return drawn_; }

    // The renderers a camera draws, in draw order.
    std::vector<Renderer*> Collect(const Camera& camera) const;

    // Puts renderers in draw order: by sorting layer (in the order of `layers`), then order in
    // layer, then far to near, then as given. Camera views of windows share it.
    static void SortForDrawing(std::vector<Renderer*>& renderers, const std::vector<std::string>& layers);

private:
    Engine& engine_;
    platform::RenderDevice& device_;
    Screen screen_;
    std::vector<std::string> layers_{"Default"};
    std::vector<Renderer*> drawn_;
    // The signatures of the draws the caching camera's picture holds, and those of every draw
    // of the last frame (to see which leading draws stood still).
    std::vector<std::uint64_t> layerSignatures_;
    std::vector<std::uint64_t> lastSignatures_;
    bool layerDrawn_ = false;
};

}  // namespace engine
