#pragma once
// SdlEventPump: one frame's worth of SDL events for the frame loop. Pump() starts the input
// frame, hands every input event to the InputState and every other event to onOtherEvent,
// and says whether the program should go on (false once SDL asked to quit):
//     SdlEventPump pump(input);
//     pump.SetWindow(window);
//     while (pump.Pump()) engine.Tick(dt);
// With a window its point and pixel sizes are read every frame, so positions stay right
// after a resize or on a high-density screen.
#include <functional>

#include "engine/platform/InputState.h"
#include "engine/platform/SdlInputTranslator.h"

struct SDL_Window;

namespace engine {

class SdlEventPump {
public:
    explicit SdlEventPump(InputState& input) : input_(input) {}

    void SetWindow(SDL_Window* window) { window_ = window; }
    // Sizes for runs without a window (offscreen): points and pixels alike.
    void SetSize(int width, int height) { translator_.SetSizes(width, height, width, height); }

    bool Pump();
    bool quitRequested() const { return quit_; }

    // Window, display and application events (everything that is not input).
    std::function<void(const SDL_Event&)> onOtherEvent;

private:
    InputState& input_;
    SdlInputTranslator translator_;
    SDL_Window* window_ = nullptr;
    bool quit_ = false;
};

}  // namespace engine
