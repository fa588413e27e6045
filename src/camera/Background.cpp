/*
 * Draws the backdrop at a fixed ratio to the level camera's view and turns that camera's position
 * into layer offsets. OnEnable sets up tiling only for layers already in the list, so LoadFields
 * has to come first. After that SetCameraOrthoSize does the work on demand.
 */
#include "camera/Background.h"

#include "camera/CameraFraming.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(Background);

engine::Ref<Background> Background::instance_;

void Background::Awake() { instance_ = this; }

void Background::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void Background::OnEnable() {
    for (auto& l : layers)
        if (auto* s = l.get()) {
            s->drawMode = engine::SpriteRenderer::DrawMode::Tiled;
            s->size = {kLayerTileSize, kLayerTileSize, 0.0f};
        }
}

void Background::SetCameraOrthoSize(float size, const engine::Vector3& position) {
    // The backdrop shows two thirds of the level view: size 15 gives own 10, a view 20 units high
    // and a vertical fill scale of 20 / 5.12, about 3.9.
    float own = size / 1.5f;
    engine::Camera* cam = camera.get();
    if (cam) cam->SetOrthographicSize(own);
    float aspect = cam ? cam->aspect() : 1.0f;
    if (auto* f = fill.get())
        f->gameObject()->SetLocalScale({2.0f * own * aspect / kFillPictureSize, 2.0f * own / kFillPictureSize, 1.0f});
    for (size_t i = 0; i < layers.size(); ++i) {
        auto* s = layers[i].get();
        // A vanished layer is skipped but keeps its index, so the speeds of the others do not
        // change.
        if (!s) continue;
        engine::Vector3 at = CameraFraming::BackgroundLayerOffset(static_cast<int>(i), position);
        engine::GameObject* go = s->gameObject();
        go->SetLocalPosition({at.x, at.y, go->localPosition().z});
    }
}

void Background::LoadFields(const engine::TemplateFields& f) {
    if (auto* s = f.Get<engine::SpriteRenderer>("fill")) fill = s;
    if (auto* c = f.Get<engine::Camera>("camera")) camera = c;
    for (const auto& path : engine::Json::GetArray(f.json(), "layers")) {
        if (!path.is_string()) continue;
        engine::GameObject* o = f.root().Find(path.get<std::string>());
        if (auto* s = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr) layers.emplace_back(s);
    }
}
