#pragma once
// Time: the frame clock every component reads. Game time (deltaTime, time) is scaled by
// timeScale and stands still at 0; unscaled time always runs (window animations, real waits).
// Don't read a wall clock in game code: it breaks pause and headless determinism.

namespace engine {

struct FrameTime {
    float deltaTime = 0.0f;          // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame (clamped to maximumDeltaTime)
    // Scaled, smoothed over the recent frames in which game time ran; 0 while it stands still.
    // A pause neither drains it nor makes it ramp up again afterwards, so what moves by it goes
    // on after a pause exactly as if there had been none.
    float smoothDeltaTime = 0.0f;
    float runningSmoothDelta = 0.0f;  // the smoothed value kept through pauses
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    long long frameCount = 0;        // frames run so far (the current frame's number during Tick)
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
};

class Engine;

class Time {
public:
    // Read by every moving thing every frame, so they are a plain load.
    static float deltaTime() { return clock_->deltaTime; }
    static float unscaledDeltaTime() { return clock_->unscaledDeltaTime; }
    static float smoothDeltaTime() { return clock_->smoothDeltaTime; }
    static double time() { return clock_->time; }
    static double unscaledTime() { return clock_->unscaledTime; }
    static long long frameCount() { return clock_->frameCount; }
    static float timeScale() { return clock_->timeScale; }
    // Negative values are clamped to 0.
    static void SetTimeScale(float scale);

private:
    friend class Engine;
    // The clock of the current engine, or one standing still when there is none; the engine
    // points it at its own clock whenever it becomes the current one.
    static inline const FrameTime kIdle{};
    static inline const FrameTime* clock_ = &kIdle;
};

}  // namespace engine
