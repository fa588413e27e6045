#pragma once
// Clock: where the frame driver gets real time from. Headless runs use FixedStepClock so
// every run is identical; the windowed game uses SystemClock.
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since some fixed point; only differences matter.
    virtual double Now() = 0;
};

class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(double step = 1.0 / 60.0) : step_(step) {}
    // Every call advances by one step: one frame per reading.
    double Now() override {
        double t = now_;
        now_ += step_;
        return t;
    }
    double step() const { return step_; }

private:
    double step_;
    double now_ = 0.0;
};

class SystemClock final : public Clock {
public:
    double Now() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace engine
