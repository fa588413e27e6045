/*
 * Runs one frame of SDL input: window sizes reach the translator and the input frame begins before
 * events are fed.
 */
#include "engine/platform/SdlEventPump.h"

#include <SDL.h>

namespace engine {

bool SdlEventPump::Pump() {
    if (window_) {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
        translator_.SetSizes(w, h, pw, ph);
    }
    input_.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (translator_.Feed(e, input_)) continue;
        // quit_ is not cleared here, so later calls keep returning false.
        if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) quit_ = true;
        if (onOtherEvent) onOtherEvent(e);
    }
    return !quit_;
}

}  // namespace engine
