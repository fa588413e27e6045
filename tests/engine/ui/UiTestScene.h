#pragma once
// A small overlay canvas on a chosen screen, for widget tests.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

class UiTestScene {
public:
    UiTestScene(int width = 1080, int height = 1920, float match = 1.0f) : screen(width, height) {
        root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->matchWidthOrHeight = match;
        canvas->Layout();
    }

    // A widget of `size` canvas units centred at `pos` (canvas units from the canvas centre).
    RectTransform* Widget(const char* name, Vector3 pos, Vector3 size, GameObject* parent = nullptr, bool image = true) {
        GameObject* go = GameObject::Create(name, parent ? parent : root);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        if (image) go->AddComponent<Image>();
        return rt;
    }
    // Canvas units from the centre -> screen pixels.
    Vector3 ScreenPoint(Vector3 canvasPos) const {
        float sf = canvas->scaleFactor();
        return {screen.width() * 0.5f + canvasPos.x * sf, screen.height() * 0.5f + canvasPos.y * sf, 0.0f};
    }

    Engine engine;
    Screen screen;
    EventSystem events;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::test
