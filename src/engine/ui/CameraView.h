#pragma once
// CameraView: a widget that shows the scene objects under it (sprites, lines, particles)
// through a camera, in its own place among the widgets: above what the canvas drew before it,
// under what comes after, faded by the alpha groups around it and clipped by the masks around
// it (and by its own rectangle when clipToRect). Windows show live routines this way. A press
// on the view goes to the collider drawn under the pointer, so those objects take taps while a
// window on top still hides them. The camera must map the canvas's world to the screen (for a
// screen-overlay canvas: one world unit a pixel); only the layers it sees are shown. Without a
// camera the view shows nothing.
//
// Template fields: "target" (object), "clipToRect" (bool), "raycastTarget" and "color" (unused) of Graphic.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Collider;
class Renderer;

class CameraView : public Graphic {
public:
    // The offscreen layer used while the view is faded (the scene renderer's cache uses 1).
    static constexpr int kFadeLayer = 2;

    Ref<Camera> camera;
    // What the view shows: the objects under `target` (this object's own when unset). A target
    // elsewhere lets the shown objects keep running while the view itself is hidden.
    Ref<GameObject> target;
    bool clipToRect = false;
    // Sorting layers from back to front, as the scene renderer has them (unknown names sort as
    // "Default"); the window that holds the view sets them.
    std::vector<std::string> sortingLayers{"Default"};

    void DrawGraphic(const UiDrawContext& context) override;
    GameObject* PickObject(const Vector3& screen) const override;
    // What the view would draw now, in draw order (tests).
    std::vector<Renderer*> Collect() const;

    void LoadFields(const TemplateFields& fields) override;
};

}  // namespace engine
