// Labels under a BestFitGroup share one size: the smallest any of them needs to fit its box.
#include "engine/ui/BestFitGroup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

// A row of labels 230 x 56 units at 32, best fitting; the drawn pixel size of each, by text.
std::map<std::string, float> DrawRow(bool grouped, bool hideLongest) {
    test::UiTestScene scene(1080, 1920, 1.0f);
    platform::NullRenderDevice device(1080, 1920);
    SceneRenderer renderer(scene.engine, device);
    RectTransform* row = scene.Widget("Row", {0, 0}, {1000, 400}, nullptr, false);
    if (grouped) row->gameObject()->AddComponent<BestFitGroup>();
    float x = -300;
    for (const char* label : {"Manual", "Store", "Introducir código"}) {
        RectTransform* rt = scene.Widget(label, {x, 0}, {230, 56}, row->gameObject(), false);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->text = label;
        text->fontSize = 32;
        text->wrap = false;
        text->bestFit = true;
        text->minSize = 18;
        if (hideLongest && std::string(label) == "Introducir código") rt->gameObject()->SetActive(false);
        x += 300;
    }
    renderer.Render();
    std::map<std::string, float> sizes;
    for (const auto& call : device.calls())
        if (call.kind == platform::NullRenderDevice::Call::Kind::Text) sizes[call.what] = call.pixelSize;
    return sizes;
}

TEST(BestFitGroupTest, ALongLabelMakesTheWholeRowSmallerNotJustItself) {
    const auto alone = DrawRow(false, false);
    EXPECT_EQ(alone.at("Manual"), 32.0f);
    EXPECT_EQ(alone.at("Store"), 32.0f);
    const float longest = alone.at("Introducir código");
    EXPECT_LT(longest, 32.0f);
    EXPECT_GE(longest, 18.0f);

    const auto grouped = DrawRow(true, false);
    for (const auto& [label, size] : grouped) EXPECT_EQ(size, longest) << label;

    // A hidden label has no say.
    const auto hidden = DrawRow(true, true);
    EXPECT_EQ(hidden.size(), 2u);
    for (const auto& [label, size] : hidden) EXPECT_EQ(size, 32.0f) << label;
}

}  // namespace
}  // namespace engine
