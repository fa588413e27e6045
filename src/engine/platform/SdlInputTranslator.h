#pragma once
// SdlInputTranslator: turns SDL's touch, mouse, keyboard and text events into InputState
// feeds. The frame loop's owner polls SDL and hands every event over:
//     input.BeginFrame();
//     while (SDL_PollEvent(&e)) if (!translator.Feed(e, input)) { /* quit, window events */ }
// Positions become screen pixels with the origin at the lower left: mouse positions are
// scaled from window points to output pixels (high-density screens), finger positions from
// SDL's 0..1 range. SDL finger ids become small numbers, the lowest free one for each new
// finger, as game code expects (0 for the first finger down).
#include <cstdint>
#include <map>

#include "engine/platform/InputState.h"
#include "engine/platform/KeyCode.h"

union SDL_Event;

namespace engine {

class SdlInputTranslator {
public:
    // Window size in SDL's window points and the output size in pixels.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // True when the event was an input event (and went to `state`).
    bool Feed(const SDL_Event& event, InputState& state);

    // SDL key code to ours; None for keys the game does not use. The Android back button
    // is Escape.
    static KeyCode MapKey(int32_t sdlKey);

private:
    Vector3 MousePoint(int x, int y) const;
    Vector3 FingerPoint(float x, float y) const;
    int FingerIndex(int64_t sdlFinger, bool create);

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    std::map<int64_t, int> fingers_;  // SDL finger id -> our id
};

}  // namespace engine
