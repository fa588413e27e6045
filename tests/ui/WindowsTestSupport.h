#pragma once
// A headless engine with a windows manager and a keyboard to press the back key on, for the
// window tests. Windows come from the game's own templates.
#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/platform/InputState.h"
#include "engine/EngineTestSupport.h"
#include "ui/Window.h"
#include "ui/WindowsManager.h"

namespace uitest {

class WindowsFixture {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    WindowsFixture() {
        engine::GameObject* o = engine::GameObject::Create("WindowsManager");
        manager = o->AddComponent<WindowsManager>();
    }

    void Frames(int n) { enginetest::StepFrames(engine, input, n, {}, kStep); }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
    // One frame in which the back key goes down (and is let go after it).
    void PressBack() {
        enginetest::StepFrames(engine, input, 1, enginetest::KeyFeed(engine::KeyCode::Escape, true), kStep);
        enginetest::StepFrames(engine, input, 1, enginetest::KeyFeed(engine::KeyCode::Escape, false), kStep);
    }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 3.0f) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kStep); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool WaitShown(Window* w) { return RunUntil([w] { return w->showComplete(); }); }

    engine::Engine engine;
    engine::InputState input;
    WindowsManager* manager = nullptr;
};

}  // namespace uitest
