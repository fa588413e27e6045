#include "engine/ui/CameraView.h"

#include <gtest/gtest.h>

#include "engine/platform/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/CircleCollider.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

constexpr int kViewLayer = 12;

class Tappable : public Component, public PointerHandler {
public:
    int presses = 0;
    bool HandlesPress() const override { return true; }
    void OnPointerDown(PointerEventData&) override { ++presses; }
};

// An overlay canvas holding, in order: a backdrop image, a view of scene objects, a cover
// image; a scene camera that would see every layer; and a camera for the view mapping the
// canvas's world (screen pixels) to the screen.
class CameraViewTest : public ::testing::Test {
protected:
    CameraViewTest() : device(1080, 1920), renderer(ui.engine, device) {
        GameObject* sceneCam = GameObject::Create("SceneCamera");
        sceneCam->SetPosition({0, 0, -10});
        sceneCam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
        GameObject* viewCam = GameObject::Create("ViewCamera");
        viewCam->SetPosition({540, 960, -10});
        windowsCamera = viewCam->AddComponent<Camera>();
        windowsCamera->SetOrthographicSize(960.0f);
        windowsCamera->cullingMask = 1u << kViewLayer;
        windowsCamera->SetEnabled(false);

        Picture(ui.Widget("Backdrop", {0, 0, 0}, {1080, 1920}), "backdrop");
        RectTransform* v = ui.Widget("View", {0, 0, 0}, {1080, 1920}, nullptr, false);
        view = v->gameObject()->AddComponent<CameraView>();
        view->camera = windowsCamera;
        view->sortingLayers = {"Background", "Default", "Paths", "Nodes", "Characters"};
        content = GameObject::Create("Content", v->gameObject());
        content->SetLocalScale({100, 100, 1});
        renderer.Install();
    }
    void Picture(RectTransform* rt, const char* sprite) { rt->gameObject()->GetComponent<Image>()->sprite = sprite; }
    SpriteRenderer* Piece(const char* sprite, const char* layer, int order, Vector3 at = {}) {
        GameObject* go = GameObject::Create(sprite, content);
        go->SetLayer(kViewLayer);
        go->SetLocalPosition(at);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = sprite;
        s->sortingLayerName = layer;
        s->sortingOrder = order;
        return s;
    }
    std::vector<std::string> Drawn() {
        ui.engine.Tick(1.0f / 60.0f);
        std::vector<std::string> out;
        for (const auto& c : device.calls()) out.push_back(c.what);
        return out;
    }

    test::UiTestScene ui;
    platform::NullRenderDevice device;
    SceneRenderer renderer;
    Camera* windowsCamera = nullptr;
    CameraView* view = nullptr;
    GameObject* content = nullptr;
};

TEST_F(CameraViewTest, DrawsItsObjectsInTheirOrderBetweenTheWidgetsAroundIt) {
    Piece("node", "Nodes", 0);
    Piece("path", "Paths", 0);
    Piece("hero", "Characters", 0);
    SpriteRenderer* hidden = Piece("other_layer", "Nodes", 1);
    hidden->gameObject()->SetLayer(0);  // a layer the view's camera does not see
    Picture(ui.Widget("Cover", {0, 0, 0}, {200, 200}), "cover");
    // Not drawn by the scene camera, which sees every layer: the canvas draws them in place.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"backdrop", "path", "node", "hero", "cover"}));
}

TEST_F(CameraViewTest, ShowsNothingWithoutACameraAndOnlyWhatItTargets) {
    Piece("node", "Nodes", 0);
    view->camera.Reset();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"backdrop"}));
    view->camera = windowsCamera;
    GameObject* elsewhere = GameObject::Create("Elsewhere", ui.root);
    view->target = elsewhere;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"backdrop"}));
    view->target.Reset();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"backdrop", "node"}));
}

TEST_F(CameraViewTest, FadesWithTheAlphaGroupsAroundIt) {
    ui.root->Find("View")->AddComponent<AlphaGroup>()->alpha = 0.0f;
    Piece("node", "Nodes", 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"backdrop"}));
}

TEST_F(CameraViewTest, APressGoesToTheObjectUnderItUnlessAWidgetCoversIt) {
    SpriteRenderer* node = Piece("node", "Nodes", 0, {2, 3, 0});
    node->gameObject()->AddComponent<CircleCollider>()->radius = 0.5f;
    auto* tap = node->gameObject()->AddComponent<Tappable>();
    // The node sits 200, 300 canvas units right of and above the view's centre.
    const Vector3 at = ui.ScreenPoint({200, 300, 0});
    ui.events.PointerDown(0, at);
    ui.events.PointerUp(0, at);
    EXPECT_EQ(tap->presses, 1);
    ui.events.PointerDown(0, ui.ScreenPoint({-200, 300, 0}));  // beside it: nothing
    ui.events.PointerUp(0, ui.ScreenPoint({-200, 300, 0}));
    EXPECT_EQ(tap->presses, 1);
    // A later widget over it (the next window) takes the press instead.
    ui.Widget("Cover", {200, 300, 0}, {300, 300});
    ui.events.PointerDown(0, at);
    ui.events.PointerUp(0, at);
    EXPECT_EQ(tap->presses, 1);
}

}  // namespace
}  // namespace engine
