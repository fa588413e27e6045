#include "engine/platform/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace engine::platform {

FramePacer::FramePacer(int framesPerSecond) : frameSeconds_(1.0 / std::clamp(framesPerSecond, 1, 1000)) {}

double FramePacer::Wait() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (last_ == 0) {
        last_ = now;
        next_ = now + static_cast<std::uint64_t>(frameSeconds_ * freq);
        return 0.0;
    }
    if (now < next_) {
        double remaining = (next_ - now) / freq;
        // Sleep most of the wait, then spin the last millisecond for an even pace.
        if (remaining > 0.002) SDL_Delay(static_cast<Uint32>((remaining - 0.001) * 1000.0));
        while ((now = SDL_GetPerformanceCounter()) < next_) {
        }
    }
    double dt = (now - last_) / freq;
    last_ = now;
    std::uint64_t step = static_cast<std::uint64_t>(frameSeconds_ * freq);
    next_ = std::max(next_ + step, now);  // a late frame does not earn a burst of quick ones
    if (next_ > now + step) next_ = now + step;
    return std::min(dt, 0.25);
}

}  // namespace engine::platform
