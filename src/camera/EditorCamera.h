#pragma once
// EditorCamera: the level editor's camera. The editor pans it by dragging the background and
// turns screen points into world points through it.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"

class EditorCamera : public engine::Component {
public:
    static EditorCamera* instance() { return instance_.get(); }

    engine::Ref<engine::Camera> camera;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<EditorCamera> instance_;
};
