#pragma once
// SdlEventPump: turns SDL's queued events into Input between two frames. Mouse and finger
// positions are converted to output pixels from the lower-left corner (the space cameras and
// canvases use), so a high-density window maps correctly. The device back button and Escape
// both become KeyCode::Escape. Mouse events that SDL synthesises from fingers are skipped:
// fingers arrive as touches.
struct SDL_Window;

namespace engine {
class Input;
}

namespace engine::platform {

class SdlEventPump {
public:
    // `window` may be null (offscreen runs): then positions are taken as output pixels.
    explicit SdlEventPump(SDL_Window* window) : window_(window) {}

    // Starts the input's new frame and feeds it every pending event. False once the player
    // has asked to close the window (or the system to quit).
    bool Pump(Input& input, int outputWidth, int outputHeight);

private:
    SDL_Window* window_;
};

}  // namespace engine::platform
