#pragma once
// Coroutine: a deferred routine written as a C++20 coroutine. It is started by a component
// (Component::StartCoroutine), runs at once until its first wait, and is resumed by the
// engine's scheduler in later frames. It can wait for:
//   co_await WaitFrame{};          // the next frame's coroutine phase
//   co_await WaitEndOfFrame{};     // the end of the current frame (after LateUpdate/draw)
//   co_await WaitSeconds{1.5f};    // game seconds: stands still while timeScale is 0
//   co_await WaitRealSeconds{1};   // real seconds: runs while paused
//   co_await WaitUntil{[&]{ return ready; }};  // checked every frame
//   co_await OtherRoutine();       // runs a nested routine to its end
// A routine stops when it returns, when its owner stops it, or when its owner is destroyed.
// An exception escaping a routine is logged and ends that routine only.
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

enum class WaitKind { None, Frame, EndOfFrame, ScaledTime, RealTime, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;          // time to reach for ScaledTime / RealTime
    long long afterFrame = 0;    // Frame waits resume in a frame later than this one
    std::function<bool()> predicate;
};

class Coroutine {
public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;  // nested routine this one awaits
        std::exception_ptr error;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : h_(h) {}
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    Handle Release() { return std::exchange(h_, {}); }

    // Awaiting a routine from another routine runs it as a nested step.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> parent) noexcept {
            parent.promise().child = child;
            parent.promise().wait = WaitState{};  // the scheduler steps the child first
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{h_}; }

private:
    Handle h_;
};

namespace detail {
// Records a wait in the awaiting routine's promise; the scheduler reads it.
template <typename Self>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) {
        h.promise().wait = static_cast<Self*>(this)->State();
    }
    void await_resume() const noexcept {}
};
WaitState MakeFrameWait();
WaitState MakeEndOfFrameWait();
WaitState MakeScaledWait(float seconds);
WaitState MakeRealWait(float seconds);
}  // namespace detail

struct WaitFrame : detail::WaitAwaiter<WaitFrame> {
    WaitState State() const { return detail::MakeFrameWait(); }
};
struct WaitEndOfFrame : detail::WaitAwaiter<WaitEndOfFrame> {
    WaitState State() const { return detail::MakeEndOfFrameWait(); }
};
struct WaitSeconds : detail::WaitAwaiter<WaitSeconds> {
    float seconds = 0.0f;
    explicit WaitSeconds(float s) : seconds(s) {}
    WaitState State() const { return detail::MakeScaledWait(seconds); }
};
struct WaitRealSeconds : detail::WaitAwaiter<WaitRealSeconds> {
    float seconds = 0.0f;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    WaitState State() const { return detail::MakeRealWait(seconds); }
};
// g++ 12 destroys a temporary inside a co_await operand twice when that temporary owns
// resources (a lambda capturing a std::string by value, a std::function): a double free.
// So a predicate that owns anything must be a named variable; temporaries that only capture
// references or plain values are fine. The check turns the crash into a compile error.
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
    std::function<bool()> predicate;
    template <typename F>
        requires std::is_invocable_r_v<bool, F&>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "name this predicate first: auto ready = [...] { ... }; co_await WaitUntil{ready};");
    }
    WaitState State() const {
        WaitState w;
        w.kind = WaitKind::Until;
        w.predicate = predicate;
        return w;
    }
};

}  // namespace engine
