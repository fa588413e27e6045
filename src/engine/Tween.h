#pragma once
// Tween: one animation of a value over time, bound to an owner object: when the owner is
// destroyed the tween stops without touching anything. The value itself is applied through
// a function of the eased progress; the start value is read when the tween starts (after its
// delay), so a tween queued behind another picks up where that one ended.
// Tweens run on game time by default; SetUnscaled(true) makes them run while paused.
#include <functional>
#include <memory>

#include "engine/Easing.h"
#include "engine/Ref.h"

namespace engine {

class Tween {
public:
    using Apply = std::function<void(float eased)>;

    Tween(std::weak_ptr<ObjectLife> owner, float duration, Apply apply, std::function<void()> onStart);

    Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
    Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
    Tween& SetUnscaled(bool unscaled = true) { unscaled_ = unscaled; return *this; }
    Tween& OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
    Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }

    // Stops the tween; with complete, jumps to the end value and runs OnComplete first.
    void Kill(bool complete = false);
    bool isActive() const { return !killed_; }
    bool unscaled() const { return unscaled_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    const std::weak_ptr<ObjectLife>& owner() const { return owner_; }

    // Advances by dt seconds; returns false once the tween has ended.
    bool Advance(float dt);

private:
    std::weak_ptr<ObjectLife> owner_;
    float duration_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool started_ = false;
    bool killed_ = false;
    Apply apply_;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

// A weak handle to a running tween: calls on a finished tween do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> t) : t_(std::move(t)) {}
    TweenHandle& SetEase(Ease e) { if (auto t = t_.lock()) t->SetEase(e); return *this; }
    TweenHandle& SetDelay(float s) { if (auto t = t_.lock()) t->SetDelay(s); return *this; }
    TweenHandle& SetUnscaled(bool u = true) { if (auto t = t_.lock()) t->SetUnscaled(u); return *this; }
    TweenHandle& OnUpdate(std::function<void()> fn) { if (auto t = t_.lock()) t->OnUpdate(std::move(fn)); return *this; }
    TweenHandle& OnComplete(std::function<void()> fn) { if (auto t = t_.lock()) t->OnComplete(std::move(fn)); return *this; }
    void Kill(bool complete = false) { if (auto t = t_.lock()) t->Kill(complete); }
    bool isActive() const { auto t = t_.lock(); return t && t->isActive(); }

private:
    std::weak_ptr<Tween> t_;
};

}  // namespace engine
