#pragma once
// Canvas: the root of a user-interface tree. Overlay canvases sit on top of the screen: their
// world units are screen pixels (y up from the lower-left corner) and one canvas unit is
// scaleFactor pixels (CanvasScaler on the same object; 1 without one). Camera canvases fill
// the view of `worldCamera` the same way and draw with that camera's scene; world canvases
// stay where their object is. Widgets draw in hierarchy order (later siblings on top), so the
// ray cast takes the last hit graphic as the topmost.
#include <vector>

#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

class Graphic;
class GameObject;
class UiDrawContext;

class Canvas : public Renderer {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 10.0f;

    // Screen pixels per canvas unit for the current screen.
    float scaleFactor() const;
    // Canvas size in canvas units (1080 x 1920 on a 1080 x 1920 screen matched by height).
    Vector3 size() const;

    // Places the root for the screen and keeps every rectangle's anchoring (runs each frame,
    // before drawing, and before ray casts).
    void Layout();
    // Graphics under a screen point, topmost first.
    std::vector<Graphic*> Raycast(const Vector3& screenPoint);
    // A screen point as a world point of this canvas, and back.
    Vector3 ScreenToCanvasWorld(const Vector3& screenPoint) const;
    Vector3 CanvasWorldToScreen(const Vector3& world) const;
    // True for the outermost canvas of a tree (nested canvases draw with their root).
    bool isRootCanvas() const;

    bool overlay() const override { return renderMode == RenderMode::ScreenSpaceOverlay && isRootCanvas(); }
    void Draw(const DrawContext& context) override;
    void DrawOverlay(platform::RenderDevice& device, const Screen& screen) override;
    void LoadFields(const TemplateFields& fields) override;

    // Root canvases of the running engine, drawn last first (the topmost first).
    static std::vector<Canvas*> RootCanvasesTopFirst();

protected:
    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }

private:
    void DrawTree(GameObject* object, const UiDrawContext& ctx, const Rect* clip);
    void RaycastTree(GameObject* object, const Vector3& world, std::vector<Graphic*>& hits, bool blocked);
    Camera* camera() const;
};

}  // namespace engine
