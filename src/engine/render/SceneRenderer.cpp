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

SceneRenderer::SceneRenderer(Engine& engine, platform::RenderDevice& device)
    : engine_(engine), device_(device), screen_(device.width(), device.height()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Install() {
    engine_.SetDrawHook([this] { Render(); });
}

int SceneRenderer::SortingLayerIndex(const std::string& name) const {
    auto it = std::find(layers_.begin(), layers_.end(), name);
    if (it != layers_.end()) return static_cast<int>(it - layers_.begin());
    auto def = std::find(layers_.begin(), layers_.end(), "Default");
    return def != layers_.end() ? static_cast<int>(def - layers_.begin()) : 0;
}

std::vector<Renderer*> SceneRenderer::Collect(const Camera& camera) const {
    struct Item {
        Renderer* r;
        int layer;
        int order;
        float z;
        size_t index;
    };
    std::vector<Item> items;
    size_t index = 0;
    for (GameObject* root : engine_.roots()) {
        if (!root->activeInHierarchy()) continue;
        for (Renderer* r : root->GetComponentsInChildren<Renderer>()) {
            if (!r->isActiveAndEnabled() || r->overlay() || !camera.Sees(r->gameObject()->layer())) continue;
            items.push_back({r, SortingLayerIndex(r->sortingLayerName), r->sortingOrder, r->gameObject()->position().z, index++});
        }
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
    std::vector<Renderer*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.r);
    return out;
}

bool SceneRenderer::DrawCached(Camera& cam, const std::vector<Renderer*>& list, const DrawContext& ctx, bool cleared) {
    // Only a camera that paints its whole screen opaquely can be kept as one opaque copy.
    if (!cleared) return false;
    SignatureHash h;
    Rect px = cam.pixelRect(screen_);
    h.Add(cam.gameObject()->position()).Add(cam.orthographicSize()).Add(px.x).Add(px.y).Add(px.width).Add(px.height);
    h.Add(cam.backgroundColor);
    for (Renderer* r : list) h.Add(r->DrawSignature());
    std::uint64_t sig = h.value();
    std::erase_if(cached_, [](const Cached& c) { return !c.camera; });  // cameras that are gone
    auto it = std::find_if(cached_.begin(), cached_.end(), [&](const Cached& c) { return c.camera.get() == &cam; });
    if (it == cached_.end()) {
        cached_.push_back({&cam, nextLayerId_++, 0, false});
        it = cached_.end() - 1;
    }
    bool fresh = it->drawn && it->signature == sig && device_.HasLayer(it->layer);
    if (!fresh) {
        if (!device_.BeginLayer(it->layer, cam.backgroundColor.WithAlpha(1.0f))) return false;
        for (Renderer* r : list) r->Draw(ctx);
        device_.EndLayer();
        it->signature = sig;
        it->drawn = true;
    }
    device_.DrawLayer(it->layer, true);
    for (Renderer* r : list) drawn_.push_back(r);
    return true;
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
    // A first camera kept as an opaque offscreen picture covers every pixel: no clear needed.
    bool covered = false;
    if (firstClears && cameras.front()->cacheDrawing)
        for (const Cached& c : cached_)
            if (c.camera.get() == cameras.front() && c.drawn && device_.HasLayer(c.layer)) covered = true;
    device_.BeginFrame(firstClears ? cameras.front()->backgroundColor : clearColor, !covered);
    for (Camera* cam : cameras) {
        Rect px = cam->pixelRect(screen_);
        bool cleared = firstClears && cam == cameras.front();
        if (cam->clearFlags == Camera::ClearFlags::SolidColor && !cleared)
            device_.FillRect(Rect(px.x, static_cast<float>(screen_.height()) - px.yMax(), px.width, px.height),
                             cam->backgroundColor.WithAlpha(1.0f));
        DrawContext ctx(device_, *cam, screen_);
        std::vector<Renderer*> list = Collect(*cam);
        if (cam->cacheDrawing && DrawCached(*cam, list, ctx, cleared)) continue;
        for (Renderer* r : list) {
            r->Draw(ctx);
            drawn_.push_back(r);
        }
    }
    std::stable_sort(overlays.begin(), overlays.end(), [](Renderer* a, Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (Renderer* r : overlays) {
        r->DrawOverlay(device_, screen_);
        drawn_.push_back(r);
    }
}

}  // namespace engine
