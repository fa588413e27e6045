#pragma once
// FramePacer: holds a frame loop to a target rate (60 frames per second) by sleeping away the
// rest of each frame, and measures the real time between frames. It never sleeps to catch up:
// a slow frame is followed by an unpaced one, not by a burst.
#include <cstdint>

namespace engine::platform {

class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 60);

    // Waits until the next frame is due; returns the seconds since the previous call
    // (0 on the first call), capped at 0.25 s so a stall does not become one huge step.
    double Wait();

    double targetFrameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
    std::uint64_t last_ = 0;
    std::uint64_t next_ = 0;
};

}  // namespace engine::platform
