#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SignatureHash.h"

namespace engine {

namespace {

// The renderers the cameras draw, in hierarchy order. What lies under a screen-overlay canvas
// is drawn by that canvas in its place among the widgets (a window shows its routines through
// a camera view), never by the scene's cameras.
void GatherCameraRenderers(GameObject* o, std::vector<Renderer*>& out) {
    if (!o->activeInHierarchy()) return;
    bool overlayRoot = false;
    for (auto& c : o->components()) {
        if (c->isDestroyed()) continue;
        if (auto* r = dynamic_cast<Renderer*>(c.get())) {
            if (r->overlay())
                overlayRoot = true;
            else
                out.push_back(r);
        }
    }
    if (overlayRoot) return;
    for (GameObject* child : o->children()) GatherCameraRenderers(child, out);
}

}  // namespace

SceneRenderer::SceneRenderer(Engine& engine, platform::RenderDevice& device)
    : engine_(engine), device_(device), screen_(device.width(), device.height()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Install() {
    // The hook holds a bare this, so this object must stay alive for as long as the engine can
    // call it.
    engine_.SetDrawHook([this] { Render(); });
}

// The position in layers_ is the sort key. An unknown name sorts as "Default", or as 0 when there
// is no such layer.
int SceneRenderer::SortingLayerIndex(const std::string& name) const {
    auto it = std::find(layers_.begin(), layers_.end(), name);
    if (it != layers_.end()) return static_cast<int>(it - layers_.begin());
    auto def = std::find(layers_.begin(), layers_.end(), "Default");
    return def != layers_.end() ? static_cast<int>(def - layers_.begin()) : 0;
}

void SceneRenderer::SortForDrawing(std::vector<Renderer*>& renderers, const std::vector<std::string>& layers) {
    struct Item {
        Renderer* r;
        int layer;
        int order;
        float z;
        size_t index;
    };
    auto layerIndex = [&layers](const std::string& name) {
        auto it = std::find(layers.begin(), layers.end(), name);
        if (it != layers.end()) return static_cast<int>(it - layers.begin());
        auto def = std::find(layers.begin(), layers.end(), "Default");
        return def != layers.end() ? static_cast<int>(def - layers.begin()) : 0;
    };
    std::vector<Item> items;
    items.reserve(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        items.push_back({r, layerIndex(r->sortingLayerName), r->sortingOrder, r->gameObject()->position().z, i});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
    for (size_t i = 0; i < items.size(); ++i) renderers[i] = items[i].r;
}

std::vector<Renderer*> SceneRenderer::Collect(const Camera& camera) const {
    std::vector<Renderer*> out;
    std::vector<Renderer*> renderers;
    for (GameObject* root : engine_.roots()) {
        renderers.clear();
        GatherCameraRenderers(root, renderers);
        for (Renderer* r : renderers)
            if (r->isActiveAndEnabled() && camera.Sees(r->gameObject()->layer())) out.push_back(r);
    }
    SortForDrawing(out, layers_);
    return out;
}

void SceneRenderer::Render() {
    screen_.SetSize(device_.width(), device_.height());
    drawn_.clear();
    std::vector<Camera*> cameras;
    std::vector<Renderer*> overlays;
    for (GameObject* root : engine_.roots()) {
        if (!root->activeInHierarchy()) continue;
        for (Camera* c : root->GetComponentsInChildren<Camera>())
            if (c->isActiveAndEnabled()) cameras.push_back(c);
        for (Renderer* r : root->GetComponentsInChildren<Renderer>())
            if (r->isActiveAndEnabled() && r->overlay()) overlays.push_back(r);
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // The first camera, when it covers the whole screen, clears it with its own colour: one
    // full-screen fill instead of two (fills cost per pixel on the software renderer).
    bool firstClears = !cameras.empty() && cameras.front()->clearFlags == Camera::ClearFlags::SolidColor &&
                       cameras.front()->viewport == Rect(0.0f, 0.0f, 1.0f, 1.0f);

    // Everything the cameras draw, in order; a null renderer is a camera's viewport fill.
    struct Item {
        Renderer* renderer;
        size_t camera;
        std::uint64_t signature;
    };
    std::vector<DrawContext> contexts;
    contexts.reserve(cameras.size());
    std::vector<Item> items;
    for (size_t k = 0; k < cameras.size(); ++k) {
        Camera* cam = cameras[k];
        contexts.emplace_back(device_, *cam, screen_);
        Rect px = cam->pixelRect(screen_);
        SignatureHash camSig;
        camSig.Add(static_cast<const void*>(cam)).Add(cam->gameObject()->position()).Add(cam->orthographicSize());
        camSig.Add(px.x).Add(px.y).Add(px.width).Add(px.height).Add(cam->backgroundColor);
        if (cam->clearFlags == Camera::ClearFlags::SolidColor && !(k == 0 && firstClears))
            items.push_back({nullptr, k, SignatureHash(camSig).Add(1).value()});
        for (Renderer* r : Collect(*cam)) items.push_back({r, k, SignatureHash(camSig).Add(r->DrawSignature()).value()});
    }
    // A camera with a viewport draws only inside it (a picture larger than its view must not
    // spill into the letterbox); full-screen cameras draw unclipped.
    bool clipped = false;
    auto unclip = [&] {
        if (clipped) device_.SetClip(nullptr);
        clipped = false;
    };
    auto draw = [&](const Item& it) {
        const Camera& cam = contexts[it.camera].camera();
        const Rect px = cam.pixelRect(screen_);
        const Rect onDevice(px.x, static_cast<float>(screen_.height()) - px.yMax(), px.width, px.height);
        if (cam.viewport != Rect(0.0f, 0.0f, 1.0f, 1.0f)) {
            device_.SetClip(&onDevice);
            clipped = true;
        } else {
            unclip();
        }
        if (it.renderer) {
            it.renderer->Draw(contexts[it.camera]);
            return;
        }
        device_.FillRect(onDevice, cam.backgroundColor.WithAlpha(1.0f));
    };

    // A caching first camera keeps, in an offscreen picture, the leading run of draws that did
    // not change since the last frame (its background, and the still parts of the level drawn
    // after it); only the rest is drawn each frame.
    size_t fromLayer = 0;
    bool useLayer = false;
    if (firstClears && cameras.front()->cacheDrawing) {
        size_t stable = 0;
        while (stable < items.size() && stable < lastSignatures_.size() && items[stable].signature == lastSignatures_[stable])
            ++stable;
        size_t held = layerSignatures_.size();
        bool valid = layerDrawn_ && held <= stable && device_.HasLayer(kCacheLayer);
        if (stable == 0) {
            // Nothing stood still (a moving camera): a copy of an empty picture would only
            // take the place of the clear, at a higher price.
            layerDrawn_ = false;
            layerSignatures_.clear();
        } else if (valid && stable == held) {
            fromLayer = held;
            useLayer = true;
        } else if (valid && device_.ResumeLayer(kCacheLayer)) {
            // More stood still than the picture holds (a play that ended): what it holds is
            // drawn on, so its background is not drawn again.
            for (size_t i = held; i < stable; ++i) draw(items[i]);
            unclip();
            device_.EndLayer();
            layerSignatures_.assign(lastSignatures_.begin(), lastSignatures_.begin() + static_cast<std::ptrdiff_t>(stable));
            fromLayer = stable;
            useLayer = true;
        } else if (device_.BeginLayer(kCacheLayer, cameras.front()->backgroundColor.WithAlpha(1.0f))) {
            for (size_t i = 0; i < stable; ++i) draw(items[i]);
            unclip();
            device_.EndLayer();
            layerSignatures_.assign(lastSignatures_.begin(), lastSignatures_.begin() + static_cast<std::ptrdiff_t>(stable));
            layerDrawn_ = true;
            fromLayer = stable;
            useLayer = true;
        } else {
            layerDrawn_ = false;
            layerSignatures_.clear();
        }
    }
    device_.BeginFrame(firstClears ? cameras.front()->backgroundColor : clearColor, !useLayer);
    if (useLayer) device_.DrawLayer(kCacheLayer, true);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i >= fromLayer) draw(items[i]);
        if (items[i].renderer) drawn_.push_back(items[i].renderer);
    }
    unclip();
    lastSignatures_.clear();
    for (const Item& it : items) lastSignatures_.push_back(it.signature);

    std::stable_sort(overlays.begin(), overlays.end(), [](Renderer* a, Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (Renderer* r : overlays) {
        r->DrawOverlay(device_, screen_);
        drawn_.push_back(r);
    }
}

}  // namespace engine
