/*
 * Runs whole engine frames against a recording device and checks which draw calls come out, in
 * what order and at which pixels. The fixture builds a 1080 x 1920 screen with one orthographic
 * camera and installs the renderer, so a test only sets up objects, calls Tick once and reads the
 * device's call list. Nothing is rasterised here: the expectations rest on the recorded kind,
 * rectangle, angle, colour and name of the calls.
 */
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/NullRenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest() : device(1080, 1920), renderer(engine, device) {
        GameObject* camObj = GameObject::Create("Camera");
        camObj->SetPosition({0, 0, -10});
        camera = camObj->AddComponent<Camera>();
        // The size is half the view's height: 19.2 units over 1920 rows give the 100 pixels. The
        // world origin lands on pixel (540, 960), the base of the positions expected below.
        camera->SetOrthographicSize(9.6f);  // 100 pixels per world unit on 1920 rows
        // List order is draw order, back to front. Inserting or moving a name changes what the
        // ordering test expects.
        renderer.SetSortingLayers({"Background", "Default", "Nodes", "Characters", "UI"});
        // Hooks drawing into the engine's frame, which is why the tests call Tick and never the
        // renderer itself.
        renderer.Install();
    }
    // The name serves as both object name and picture, so a recorded call can be traced back to
    // the sprite that made it.
    SpriteRenderer* Sprite(const char* name, const char* layer, int order, float z = 0.0f) {
        GameObject* go = GameObject::Create(name);
        go->SetPosition({0, 0, z});
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = name;
        s->sortingLayerName = layer;
        s->sortingOrder = order;
        return s;
    }
    std::vector<std::string> DrawnPictures() const {
        std::vector<std::string> out;
        for (const auto& c : device.calls()) out.push_back(c.what);
        return out;
    }

    // Declaration order matters: the renderer is constructed from the engine and the device, so
    // both must come before it, and they are destroyed after it.
    Engine engine;
    platform::NullRenderDevice device;
    SceneRenderer renderer;
    Camera* camera = nullptr;
};

TEST_F(SceneRendererTest, DrawsByLayerThenOrderThenDepth) {
    Sprite("hero", "Characters", 0);
    Sprite("node_front", "Nodes", 5);
    Sprite("node_back", "Nodes", -1);
    Sprite("far", "Nodes", 5, 3.0f);       // same order, farther away: drawn first
    // Order 100 does not lift it above the others, because the layer is compared before the order.
    Sprite("backdrop", "Background", 100);
    Sprite("unknown_layer", "NoSuchLayer", 0);  // sorts as Default
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"backdrop", "unknown_layer", "node_back", "far", "node_front", "hero"}));
}

TEST_F(SceneRendererTest, FirstFullScreenCameraClearsInsteadOfFilling) {
    // A second camera in a corner fills only its own viewport, in its own colour.
    GameObject* other = GameObject::Create("Inset");
    auto* inset = other->AddComponent<Camera>();
    inset->depth = 1;
    inset->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    inset->backgroundColor = Color(1, 0, 0);
    engine.Tick(1.0f / 60.0f);
    // The fixture's own camera leaves no call, as its background becomes the frame's clear; the
    // single call belongs to the inset.
    ASSERT_EQ(device.calls().size(), 1u);
    EXPECT_EQ(device.calls()[0].kind, platform::NullRenderDevice::Call::Kind::Fill);
    EXPECT_EQ(device.calls()[0].rect, Rect(540, 0, 540, 960));  // upper-right quarter, y down
    EXPECT_EQ(device.calls()[0].color, Color(1, 0, 0));
}

TEST_F(SceneRendererTest, SkipsInactiveDisabledAndCulledObjects) {
    Sprite("shown", "Default", 0);
    Sprite("inactive", "Default", 0)->gameObject()->SetActive(false);
    Sprite("disabled", "Default", 0)->SetEnabled(false);
    auto* hidden = Sprite("other_layer", "Default", 0);
    hidden->gameObject()->SetLayer(9);
    // Drops bit 9 alone, so objects on the other layers stay visible. This is the object's layer
    // number, unrelated to the sorting layer name.
    camera->cullingMask = ~(1u << 9);
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"shown"}));
}

TEST_F(SceneRendererTest, SpritesLandWhereTheCameraShowsThem) {
    // A sliced sprite of 2 x 1 world units at (1, 2) is 200 x 100 pixels around (640, 760).
    auto* s = Sprite("panel", "Default", 0);
    s->gameObject()->SetPosition({1, 2, 0});
    s->drawMode = SpriteRenderer::DrawMode::Sliced;
    s->size = {2, 1, 0};
    s->color = Color(1, 0, 0, 0.5f);
    engine.Tick(1.0f / 60.0f);
    ASSERT_EQ(device.calls().size(), 1u);
    const auto& c = device.calls()[0];
    EXPECT_EQ(c.kind, platform::NullRenderDevice::Call::Kind::Sliced);
    // Screen centre, plus the world offset, minus half the size: x is 540. For y the offset is
    // subtracted, as world y points up and screen y down, giving 710.
    EXPECT_NEAR(c.rect.x, 540 + 100 - 100, 1e-3);
    EXPECT_NEAR(c.rect.y, 960 - 200 - 50, 1e-3);
    EXPECT_NEAR(c.rect.width, 200, 1e-3);
    EXPECT_NEAR(c.rect.height, 100, 1e-3);
    EXPECT_EQ(c.color, Color(1, 0, 0, 0.5f));
}

TEST_F(SceneRendererTest, WorldRotationTurnsClockwiseOnScreen) {
    auto* s = Sprite("arrow", "Default", 0);
    s->drawMode = SpriteRenderer::DrawMode::Sliced;
    s->gameObject()->SetLocalRotation(30.0f);  // counter-clockwise in the world (y up)
    engine.Tick(1.0f / 60.0f);
    ASSERT_EQ(device.calls().size(), 1u);
    // The sign flips because the device's y axis points down, where a positive angle turns
    // clockwise.
    EXPECT_FLOAT_EQ(device.calls()[0].angle, -30.0f);
}

TEST_F(SceneRendererTest, DottedLineRepeatsAlongItsLength) {
    GameObject* go = GameObject::Create("dots");
    auto* line = go->AddComponent<LineRenderer>();
    line->sprite = "dot";
    line->textureMode = LineRenderer::TextureMode::Tile;
    line->tileLength = 0.5f;
    line->width = 0.2f;
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}});  // 3 units: dots at 0.25, 0.75, ... 2.75
    engine.Tick(1.0f / 60.0f);
    // 3 units / 0.5 per tile makes six dots, four on the first leg and two after the corner. The
    // length follows the bend, not the straight distance between the ends.
    EXPECT_EQ(device.calls().size(), 6u);
    EXPECT_FLOAT_EQ(line->Length(), 3.0f);
}

TEST_F(SceneRendererTest, TextMeshAnchorPlacesTheBlock) {
    GameObject* go = GameObject::Create("label");
    go->SetPosition({0, 0, 0});
    auto* t = go->AddComponent<TextMesh>();
    t->text = "12";
    t->characterSize = 0.5f;  // 50 pixels
    t->anchor = TextMesh::Anchor::LowerLeft;
    engine.Tick(1.0f / 60.0f);
    ASSERT_EQ(device.calls().size(), 1u);
    const auto& c = device.calls()[0];
    EXPECT_EQ(c.what, "12");
    EXPECT_NEAR(c.rect.x, 540, 1e-3);
    // The object sits at pixel (540, 960) and is the block's lower-left corner, so the bottom edge
    // is checked, not rect.y, which is the top.
    EXPECT_NEAR(c.rect.yMax(), 960, 1e-3);
}

}  // namespace
}  // namespace engine
