#pragma once
// Background: the parallax backdrop of the level scene, drawn by its own camera behind the
// level. `fill` covers the whole view; the tiled `layers` slide against the level camera, each
// a little faster than the one before, so the plane of routines seems to float above them.
// The level and runner cameras call SetCameraOrthoSize after every change of their view.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

class Background : public engine::Component {
public:
    static constexpr float kLayerTileSize = 61.44f;
    static constexpr float kFillPictureSize = 5.12f;

    static Background* instance() { return instance_.get(); }

    engine::Ref<engine::SpriteRenderer> fill;
    std::vector<engine::Ref<engine::SpriteRenderer>> layers;
    engine::Ref<engine::Camera> camera;

    // Follows a level camera of orthographic `size` at `position`.
    void SetCameraOrthoSize(float size, const engine::Vector3& position);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static engine::Ref<Background> instance_;
};
