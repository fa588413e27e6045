/*
 * Carries one tween through its delay, start, eased progress and end. Advance adds up time and
 * applies the value, while Kill ends the tween early, either on the spot or by jumping to the end.
 * A callback may kill the tween or destroy its owner, so Advance checks both again after running
 * one.
 */
#include "engine/Tween.h"

#include <algorithm>

namespace engine {

Tween::Tween(std::weak_ptr<ObjectLife> owner, float duration, Apply apply, std::function<void()> onStart)
    : owner_(std::move(owner)), duration_(std::max(0.0f, duration)), apply_(std::move(apply)),
      onStart_(std::move(onStart)) {}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !owner_.expired()) {
        if (!started_ && onStart_) onStart_();
        started_ = true;
        if (apply_) apply_(1.0f);
        killed_ = true;
        if (onComplete_) {
            auto done = std::move(onComplete_);
            done();
        }
        return;
    }
    killed_ = true;
}

bool Tween::Advance(float dt) {
    if (killed_) return false;
    if (owner_.expired()) {
        killed_ = true;
        return false;
    }
    elapsed_ += dt;
    if (elapsed_ < delay_) return true;
    if (!started_) {
        started_ = true;
        if (onStart_) onStart_();
        if (killed_ || owner_.expired()) return false;
    }
    // Time beyond the delay counts at once: delay 0.2, duration 0.5 and elapsed 0.45 give t = 0.5.
    // A zero duration goes straight to 1.
    float t = duration_ > 0.0f ? std::min(1.0f, (elapsed_ - delay_) / duration_) : 1.0f;
    if (apply_) apply_(Easing::Evaluate(ease_, t));
    if (killed_ || owner_.expired()) return false;
    if (onUpdate_) onUpdate_();
    if (t >= 1.0f && !killed_) {
        killed_ = true;
        if (onComplete_) {
            auto done = std::move(onComplete_);
            done();
        }
        return false;
    }
    return !killed_;
}

}  // namespace engine
