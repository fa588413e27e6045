#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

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
    device_.BeginFrame(clearColor);
    for (Camera* cam : cameras) {
        Rect px = cam->pixelRect(screen_);
        if (cam->clearFlags == Camera::ClearFlags::SolidColor)
            device_.FillRect(Rect(px.x, static_cast<float>(screen_.height()) - px.yMax(), px.width, px.height),
                             cam->backgroundColor.WithAlpha(1.0f));
        DrawContext ctx(device_, *cam, screen_);
        for (Renderer* r : Collect(*cam)) {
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
